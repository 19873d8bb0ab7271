// SPDX-License-Identifier: GPL-3.0-or-later
// Command lines for people and for the job runners (GNU parallel, Slurm), which hand them to a
// shell: each word in single quotes unless it is plainly safe.
#pragma once

#include <string>
#include <vector>

namespace kestrane::judge {

std::string shellWord(const std::string& word);
std::string shellWords(const std::vector<std::string>& words);

}  // namespace kestrane::judge
