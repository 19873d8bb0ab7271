// SPDX-License-Identifier: GPL-3.0-or-later
// The four formats an import reads, told from the --format option, else from the content, else
// from the file name's extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "network.h"

namespace kestrane::import {

enum class InputFormat { GraphMl, Gml, Dimacs, Csv };

const char* FormatName(InputFormat format);
std::optional<InputFormat> FormatFromName(std::string_view name);

// GraphML by its root element, GML by its `graph [`, DIMACS by its problem line, CSV by a first
// line with a comma, tab or semicolon.
std::optional<InputFormat> FormatFromContent(std::string_view text);
// .graphml and .xml, .gml, .gr and .dimacs, .csv and .tsv (any case).
std::optional<InputFormat> FormatFromExtension(std::string_view fileName);

SourceNetwork ReadNetwork(std::string_view text, InputFormat format);

}  // namespace kestrane::import
