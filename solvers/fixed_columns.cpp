/*
 * Takes text apart into lines, fields and numbers, handing out views instead of copies, so the
 * text must outlive the lines and fields cut from it.
 */
#include "fixed_columns.h"

#include <climits>
#include <cstdint>

namespace kestrane::solver {

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
}  // namespace

bool LineReader::next(TextLine& line)
{
    if (m_rest.empty())
        return false;
    const std::size_t lf = m_rest.find('\n');
    if (lf == std::string_view::npos) {
        line = {m_rest, {}};
        m_rest = {};
        return true;
    }
    // The check on lf covers a text that starts with its line end. For "AB\r\n", lf is 3 and end
    // is 2, which leaves both end bytes in the ending.
    const std::size_t end = lf > 0 && m_rest[lf - 1] == '\r' ? lf - 1 : lf;
    line = {m_rest.substr(0, end), m_rest.substr(end, lf + 1 - end)};
    m_rest.remove_prefix(lf + 1);
    return true;
}

std::vector<TextLine> splitLines(std::string_view text)
{
    std::vector<TextLine> lines;
    LineReader reader(text);
    for (TextLine line; reader.next(line);)
        lines.push_back(line);
    return lines;
}

std::string_view field(std::string_view line, std::size_t start, std::size_t count)
{
    // substr throws for a start beyond the end, so a short line has to give an empty field here.
    if (start >= line.size())
        return {};
    return line.substr(start, count);
}

int parseInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping after each digit keeps the next multiplication within 64 bits. The cap is one
        // above INT_MAX so that a negated value can still reach INT_MIN.
        if (value > std::int64_t{INT_MAX} + 1)
            value = std::int64_t{INT_MAX} + 1;
    }
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

bool isBlank(std::string_view text)
{
    for (char c : text)
        if (!isSpace(c))
            return false;
    return true;
}

}  // namespace kestrane::solver
