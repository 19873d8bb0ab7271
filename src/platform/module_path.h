// Where the program itself lies: the read-me files and the bundled solvers live beside it.
#pragma once

#include <QString>

namespace platform {

// Full path of the running executable; empty when the system cannot tell.
QString ModuleFileName();
// Its folder with a trailing separator ("/opt/kestrane/"), or empty.
QString ModuleFolder();

}  // namespace platform
