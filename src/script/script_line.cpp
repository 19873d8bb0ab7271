#include "script/script_line.h"

#include <QRegularExpression>
#include <cmath>

namespace {

struct Verb {
  const char* name;
  int minArgs;
  int maxArgs;  // -1: the rest of the line
  int intArgs;  // how many leading arguments must be integers
  int numberArgs = 0;  // how many leading arguments must be numbers
};

constexpr Verb kVerbs[] = {
    {"command", 1, 1, 1}, {"click", 1, 1, 1},    {"slider", 2, 2, 2},
    {"type", 1, -1, 1},   {"pick", 1, -1, 0},    {"tick", 0, 1, 1},
    {"wait-solver", 0, 1, 0}, {"snapshot", 1, -1, 0}, {"dump", 1, -1, 0},
    {"hover", 2, 2, 0, 2}, {"select", 1, 1, 0},   {"zoom", 1, 3, 0, 3},
    {"pan", 2, 2, 0, 2},   {"fit", 0, 0, 0},      {"pause", 0, 0, 0},
    {"resume", 0, 0, 0},   {"step", 0, 0, 0},     {"speed", 1, 1, 0, 1},
    {"export-png", 1, -1, 0}, {"export-svg", 1, -1, 0}, {"export-csv", 1, -1, 0},
    {"export-graphml", 1, -1, 0},
};

// The verbs whose one argument is a path, blanks included.
bool TakesPath(const QString& verb) {
  return verb == "pick" || verb == "snapshot" || verb == "dump" || verb.startsWith("export-");
}

const Verb* FindVerb(const QString& name) {
  for (const Verb& v : kVerbs)
    if (name == QLatin1String(v.name)) return &v;
  return nullptr;
}

bool IsInt(const QString& s) {
  bool ok = false;
  s.toInt(&ok);
  return ok;
}

bool IsNumber(const QString& s) {
  bool ok = false;
  const double v = s.toDouble(&ok);
  return ok && std::isfinite(v);
}

}  // namespace

std::optional<ScriptLine> ParseScriptLine(const QString& text, int number) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith('#')) return std::nullopt;
  ScriptLine line;
  line.number = number;
  static const QRegularExpression blanks("\\s+");
  const QStringList words = trimmed.split(blanks);
  line.verb = words.front();
  line.args = words.mid(1);
  // The rest after the verb and its first argument, as written.
  QString afterVerb = trimmed.mid(line.verb.size()).trimmed();
  if (!line.args.isEmpty()) line.rest = afterVerb.mid(line.args.front().size()).trimmed();
  if (TakesPath(line.verb)) line.rest = afterVerb;
  return line;
}

QString CheckScriptLine(const ScriptLine& line) {
  const Verb* verb = FindVerb(line.verb);
  if (!verb) return QString("unknown line type \"%1\"").arg(line.verb);
  const qsizetype n = line.args.size();
  if (n < verb->minArgs) return QString("\"%1\" needs more arguments").arg(line.verb);
  if (verb->maxArgs >= 0 && n > verb->maxArgs)
    return QString("\"%1\" takes at most %2 argument(s)").arg(line.verb).arg(verb->maxArgs);
  for (int i = 0; i < verb->intArgs && i < n; ++i)
    if (!IsInt(line.args[i])) return QString("\"%1\" is not a number").arg(line.args[i]);
  for (int i = 0; i < verb->numberArgs && i < n; ++i)
    if (!IsNumber(line.args[i])) return QString("\"%1\" is not a number").arg(line.args[i]);
  if (line.verb == "zoom" && n == 2) return "\"zoom\" takes a factor, or a factor and a point X Y";
  if (line.verb == "select" && line.args[0] != "none" && !IsInt(line.args[0]))
    return QString("\"%1\" is neither a node number nor \"none\"").arg(line.args[0]);
  if (line.verb == "wait-solver" && n == 1) {
    bool ok = false;
    if (line.args[0].toDouble(&ok) < 0 || !ok) return QString("\"%1\" is not a number of seconds").arg(line.args[0]);
  }
  if (line.verb == "tick" && n == 1 && line.args[0].toInt() < 0) return "tick needs a count of 0 or more";
  return {};
}
