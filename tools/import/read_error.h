// SPDX-License-Identifier: GPL-3.0-or-later
// A file that cannot be imported: the reason in words, naming the line, node or link at fault,
// and whether the file was unreadable (exit status 2) or read but held no usable network (1).
#pragma once

#include <stdexcept>
#include <string>

namespace kestrane::import {

enum class Failure { Unusable = 1, Unreadable = 2 };

class ImportError : public std::runtime_error {
 public:
  ImportError(Failure failure, const std::string& reason)
      : std::runtime_error(reason), m_failure(failure) {}
  Failure failure() const { return m_failure; }

 private:
  Failure m_failure;
};

// A fault in the file's text: it cannot be read as its format.
[[noreturn]] inline void Unreadable(const std::string& reason) {
  throw ImportError(Failure::Unreadable, reason);
}
// The file reads, but what it holds cannot become a network.
[[noreturn]] inline void Unusable(const std::string& reason) {
  throw ImportError(Failure::Unusable, reason);
}

}  // namespace kestrane::import
