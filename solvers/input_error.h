// A fault in an input file or argument, told in words: which file, which line, what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrane::solver {

class InputError : public std::runtime_error {
public:
    // line 0 means the fault concerns the file as a whole.
    InputError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " + what)
    {
    }
};

}  // namespace kestrane::solver
