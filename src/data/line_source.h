// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an opened data file line by line with each line's ordinal, counted from 0 over the
// whole file; the shared loop of every reader.
#pragma once

#include <climits>
#include <string>

#include "formats/text_file.h"

namespace data {

// Calls fn(line, ordinal) for every line to the end of the file; returns the number of lines
// read (saturated at INT_MAX, as is the ordinal).
template <class Fn>
int ForEachLine(formats::TextFile& file, Fn&& fn) {
  std::string line;
  int ordinal = 0;
  while (file.ReadString(line)) {
    fn(static_cast<const std::string&>(line), ordinal);
    if (ordinal < INT_MAX) ++ordinal;
  }
  return ordinal;
}

}  // namespace data
