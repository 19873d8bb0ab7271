// One line of a script, taken apart: the verb and its arguments. The last argument of "type"
// is the rest of the line, blanks included.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct ScriptLine {
  int number = 0;
  QString verb;
  QStringList args;
  QString rest;  // everything after the verb's first argument
};

// nullopt for a blank line or a comment.
std::optional<ScriptLine> ParseScriptLine(const QString& text, int number);

// Checks the argument count and kinds of a known verb; returns the reason it cannot run,
// or an empty string.
QString CheckScriptLine(const ScriptLine& line);

// The wait of "wait-solver SECONDS" in milliseconds: a wait longer than the clock can count
// waits as long as it can, never less.
int WaitMilliseconds(double seconds);
