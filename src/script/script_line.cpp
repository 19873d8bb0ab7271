// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/script_line.h"

#include <QStringList>
#include <cmath>

#include "script/script_verbs.h"

namespace {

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

// The words of a line, split at runs of blanks. By hand, not by a regular expression: a name
// that is not UTF-8 carries bytes that a regular expression refuses to read.
QStringList Words(const QString& text) {
  QStringList words;
  qsizetype start = -1;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool blank = i == text.size() || text[i].isSpace();
    if (!blank && start < 0) start = i;
    if (blank && start >= 0) {
      words << text.mid(start, i - start);
      start = -1;
    }
  }
  return words;
}

}  // namespace

std::optional<ScriptLine> ParseScriptLine(const QString& text, int number) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith('#')) return std::nullopt;
  ScriptLine line;
  line.number = number;
  const QStringList words = Words(trimmed);
  line.verb = words.front();
  line.args = words.mid(1);
  // The rest after the verb and its first argument, as written.
  QString afterVerb = trimmed.mid(line.verb.size()).trimmed();
  if (!line.args.isEmpty()) line.rest = afterVerb.mid(line.args.front().size()).trimmed();
  const ScriptVerb* verb = FindScriptVerb(line.verb);
  if (verb && verb->rest == RestStart::AfterVerb) line.rest = afterVerb;
  return line;
}

QString CheckScriptLine(const ScriptLine& line) {
  const ScriptVerb* verb = FindScriptVerb(line.verb);
  if (!verb) return QString("unknown line type \"%1\"").arg(line.verb);
  const qsizetype n = line.args.size();
  if (n < verb->minArgs) return QString("\"%1\" needs more arguments").arg(line.verb);
  // A negative maxArgs means no upper limit.
  if (verb->maxArgs >= 0 && n > verb->maxArgs)
    return QString("\"%1\" takes at most %2 argument(s)").arg(line.verb).arg(verb->maxArgs);
  // The bound n lets an optional argument be absent, as in "tick" alone.
  for (int i = 0; i < verb->intArgs && i < n; ++i)
    if (!IsInt(line.args[i])) return QString("\"%1\" is not a number").arg(line.args[i]);
  for (int i = 0; i < verb->numberArgs && i < n; ++i)
    if (!IsNumber(line.args[i])) return QString("\"%1\" is not a number").arg(line.args[i]);
  return verb->check ? verb->check(line.args) : QString();
}
