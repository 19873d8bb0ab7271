// SPDX-License-Identifier: GPL-3.0-or-later
// How a feature adds script lines: one table of rows over the feature, each a verb, the
// arguments it takes and what it does, joined to the script's own table by one line of
// src/script/script_verbs.cpp. A row runs on the feature with the line's arguments; paths of
// the script are taken from the folder the program was started in through `resolve`.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace features {

// Where a line's free text (VerbLine::rest) begins.
enum class RestStart {
  AfterFirstArgument,  // "type 1003 two words": the text after the control id
  AfterVerb,           // "snapshot my net.png", "export-svg my net.svg": a path with blanks
};

struct VerbLine {
  const QStringList& args;
  const QString& rest;
  std::function<QString(const QString&)> resolve;  // a script path as the file to use
};

// The reason a switch's one argument is neither of its two words, or empty.
inline QString CheckEither(const QStringList& args, const char* one, const char* other) {
  if (args[0] == one || args[0] == other) return {};
  return QString("\"%1\" is neither %2 nor %3").arg(args[0], one, other);
}
inline QString CheckOnOff(const QStringList& args) { return CheckEither(args, "on", "off"); }

// A row is written with designated initialisers, naming only what differs from a line that
// takes no arguments: {.name = "speed", .minArgs = 1, .maxArgs = 1, .numberArgs = 1, .run = …}.
template <class F>
struct VerbRow {
  const char* name;
  int minArgs = 0;
  int maxArgs = 0;     // -1: the rest of the line
  int intArgs = 0;     // how many leading arguments must be integers
  int numberArgs = 0;  // how many leading arguments must be (finite) numbers
  RestStart rest = RestStart::AfterFirstArgument;
  // What else the arguments must satisfy: the reason they do not, or empty; nullptr when the
  // counts and kinds say it all.
  QString (*check)(const QStringList& args) = nullptr;
  // Runs the line: empty on success, else why it could not run.
  QString (*run)(F& feature, const VerbLine& line) = nullptr;
};

}  // namespace features
