#include "route_file.h"

#include "fixed_columns.h"
#include "graph_file.h"

namespace kestrane::solver {

std::string formatRoute(const RouteResult& result)
{
    std::string out;
    out.reserve(result.lines.size() * 32 + 8);
    if (result.verdict != Verdict::Solved) {
        out += kFalseVerdict;
        out += "\r\n";
    }
    for (const RouteLine& line : result.lines)
        appendFixedColumnLine(out, line.nextHop, line.node, line.value);
    return out;
}

std::string formatErrorRoute()
{
    return std::string(kErrorVerdict) + "\r\n";
}

RouteFile parseRouteFile(std::string_view text)
{
    RouteFile file;
    const std::vector<TextLine> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i].text;
        if (i == 0 && (line == kFalseVerdict || line == kErrorVerdict)) {
            file.verdict = line;
            continue;
        }
        if (isBlank(line))
            continue;
        const std::size_t begin = static_cast<std::size_t>(line.data() - text.data());
        const std::size_t length = line.size() + lines[i].ending.size();
        file.lines.push_back({parseInt(field(line, 0, 4)), parseInt(field(line, 6, 7)), text.substr(begin, length)});
    }
    return file;
}

}  // namespace kestrane::solver
