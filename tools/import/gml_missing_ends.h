// SPDX-License-Identifier: GPL-3.0-or-later
// igraph refuses a whole GML file for one link whose source or target is no node's id. Before it
// reads the text, such links are found by a scan of the file's lists and blanked out (with spaces,
// so that igraph's line numbers stay the file's), and given back as the file names them, to be
// counted with the other links dropped. Text the scan does not follow is passed on unchanged, for
// igraph to read or refuse with its own reason.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrane::import {

struct GmlWithoutMissingEnds {
  std::string text;
  std::vector<std::pair<std::string, std::string>> cut;  // the ends of each link cut, as ids
};

GmlWithoutMissingEnds CutLinksToMissingNodes(std::string_view text);

}  // namespace kestrane::import
