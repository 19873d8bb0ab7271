// SPDX-License-Identifier: GPL-3.0-or-later
// The line types of a script, one table entry each: the verb, the arguments it takes and what
// it does. A new line type is one new entry in script_verbs.cpp, or a row of a feature's own
// table (features/verb_row.h), which script_verbs.cpp joins to the script's by one line.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

#include "features/common/verb_row.h"

class ScriptRunner;
struct ScriptLine;

// Where a line's free text (ScriptLine::rest) begins.
using RestStart = features::RestStart;

// A row names only what differs from the defaults: no arguments, none of them numbers, the free
// text after the first argument, no further check.
struct ScriptVerb {
  const char* name;
  int minArgs = 0;
  int maxArgs = 0;     // -1: the rest of the line
  int intArgs = 0;     // how many leading arguments must be integers
  int numberArgs = 0;  // how many leading arguments must be (finite) numbers
  RestStart rest = RestStart::AfterFirstArgument;
  // What else the arguments must satisfy: the reason they do not, or an empty string.
  // nullptr when the counts and kinds above say it all.
  QString (*check)(const QStringList& args) = nullptr;
  // Runs the line: empty on success, else why it could not run.
  std::function<QString(ScriptRunner& runner, const ScriptLine& line)> run;
};

std::span<const ScriptVerb> ScriptVerbs();
// nullptr for a word that is no line type.
const ScriptVerb* FindScriptVerb(const QString& name);
