// SPDX-License-Identifier: GPL-3.0-or-later
// The program's state as one JSON object: title, message pane, current directory, the
// application state, the view and its node table, every message box and program start so
// far, the check marks of the menu, and the open dialog.
#pragma once

#include <QJsonObject>
#include <vector>

class CTarvikApp;
namespace platform {
class Dialog;
class Env;
}  // namespace platform

QJsonObject DumpState(const CTarvikApp& app, const platform::Env& env,
                      platform::Dialog* openDialog);
QJsonObject DumpDialog(platform::Dialog& dialog);
