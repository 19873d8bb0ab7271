// SPDX-License-Identifier: GPL-3.0-or-later
// One line of a script, taken apart: the verb and its arguments, and the free text the verb
// takes (the text "type" enters, the path of "snapshot"), blanks included.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct ScriptLine {
  int number = 0;
  QString verb;
  QStringList args;
  QString rest;  // after the verb's first argument, or after the verb (see RestStart)
};

// nullopt for a blank line or a comment.
std::optional<ScriptLine> ParseScriptLine(const QString& text, int number);

// Checks that the verb is a line type and its arguments are what it takes; returns the reason
// the line cannot run, or an empty string.
QString CheckScriptLine(const ScriptLine& line);
