// The script lines that read the routes in the view: hover, select, zoom, pan, fit, the pace
// of the animation and the exports, each doing what its context-menu entry or pointer gesture
// does. Points are the surface's, in pixels.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "script/script_line.h"

class CTarvikView;

// nullopt when the line is not one of these; else empty on success, or why it could not run.
// `resolve` turns a script's path into the file to write.
std::optional<QString> RunViewLine(const ScriptLine& line, CTarvikView& view,
                                   const std::function<QString(const QString&)>& resolve);
