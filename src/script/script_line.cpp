#include "script/script_line.h"

#include <QRegularExpression>

namespace {

struct Verb {
  const char* name;
  int minArgs;
  int maxArgs;  // -1: the rest of the line
  int intArgs;  // how many leading arguments must be integers
};

constexpr Verb kVerbs[] = {
    {"command", 1, 1, 1}, {"click", 1, 1, 1},    {"slider", 2, 2, 2},
    {"type", 1, -1, 1},   {"pick", 1, -1, 0},    {"tick", 0, 1, 1},
    {"wait-solver", 0, 1, 0}, {"snapshot", 1, -1, 0}, {"dump", 1, -1, 0},
};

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
  if (line.verb == "pick" || line.verb == "snapshot" || line.verb == "dump") line.rest = afterVerb;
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
  if (line.verb == "wait-solver" && n == 1) {
    bool ok = false;
    if (line.args[0].toDouble(&ok) < 0 || !ok) return QString("\"%1\" is not a number of seconds").arg(line.args[0]);
  }
  if (line.verb == "tick" && n == 1 && line.args[0].toInt() < 0) return "tick needs a count of 0 or more";
  return {};
}
