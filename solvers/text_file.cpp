#include "text_file.h"

#include "formats/whole_file.h"
#include "input_error.h"

namespace kestrane::solver {

std::string readTextFile(const std::filesystem::path& path, const std::string& displayName)
{
    std::string text, reason;
    const char* step = "";
    if (!formats::ReadWholeFile(path, &text, &reason, &step))
        throw InputError(displayName, 0, std::string("cannot be ") + step + " (" + reason + ")");
    return text;
}

}  // namespace kestrane::solver
