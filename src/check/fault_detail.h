// SPDX-License-Identifier: GPL-3.0-or-later
// A fault's detail in the interface's language. The route checker words its findings in English
// for `qos --check`; the report window says the same in the words the rest of the window uses,
// with "→" between the nodes of a path.
#pragma once

#include <QString>
#include <string>

namespace check {

// The checker's sentence, said again in the interface's language; a sentence it does not know
// is given as the checker wrote it, with its paths drawn with "→".
QString FaultDetailText(const std::string& detail);

}  // namespace check
