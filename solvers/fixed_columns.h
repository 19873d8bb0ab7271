// Lines and fixed-column fields of the data files, taken apart the way every reader of these files
// does it: a substring by start and count, cut at the line's end, converted with atoi semantics.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kestrane::solver {

// One line of a text file without its line end; `ending` is "\r\n", "\n" or empty at the end of
// the file, so a line can be copied out byte for byte.
struct TextLine {
    std::string_view text;
    std::string_view ending;
};

// Reads lines one by one: splits at LF and drops one CR before it, so CR LF and LF files read the
// same. Text after the last line end is a line of its own; an empty file has no lines.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_rest(text) {}
    bool next(TextLine& line);

private:
    std::string_view m_rest;
};

std::vector<TextLine> splitLines(std::string_view text);

// The substring (start, count), cut at the end of the line; npos takes the rest of the line.
std::string_view field(std::string_view line, std::size_t start, std::size_t count = std::string_view::npos);

// atoi: leading blanks skipped, an optional sign, then digits up to the first other character;
// no digits give 0. Out-of-range numbers saturate instead of overflowing.
int parseInt(std::string_view text);

// True when the text holds nothing but blanks.
bool isBlank(std::string_view text);

}  // namespace kestrane::solver
