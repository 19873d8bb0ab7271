// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program itself lies: the read-me files and the bundled solvers live beside it in
// the build tree, and in the installed layout's folders relative to it once installed.
#pragma once

#include <QString>

namespace platform {

// Full path of the running executable; empty when the system cannot tell.
QString ModuleFileName();
// Its folder with a trailing separator ("/opt/kestrane/"), or empty.
QString ModuleFolder();

// The installed homes of the solvers and of the read-me files for an executable installed in
// `moduleFolder` ("/usr/bin/" gives "/usr/libexec/kestrane/" and "/usr/share/kestrane/"),
// each with a trailing separator; empty when `moduleFolder` is.
QString InstalledProgramFolder(const QString& moduleFolder);
QString InstalledDataFolder(const QString& moduleFolder);

// The folder of the read-me file `fileName`: beside the executable when it is there, else the
// installed data folder when it is there, else beside the executable.
QString DataFolderFor(const QString& moduleFolder, const QString& fileName);

}  // namespace platform
