// SPDX-License-Identifier: GPL-3.0-or-later
// The script lines that read the routes in the view: hover, select, zoom, pan, fit, the pace
// of the animation, the exports and the route check, each doing what its context-menu entry
// or pointer gesture does; each is the run of its entry in the table of line types. Points are
// the surface's, in pixels. Each returns empty on success, or why the line could not run.
#pragma once

#include <QString>
#include <functional>

#include "script/script_line.h"
#include "view/tarvik_view.h"

QString RunHover(CTarvikView& view, const ScriptLine& line);
QString RunSelect(CTarvikView& view, const ScriptLine& line);
QString RunZoom(CTarvikView& view, const ScriptLine& line);
QString RunPan(CTarvikView& view, const ScriptLine& line);
QString RunFit(CTarvikView& view, const ScriptLine& line);
QString RunPause(CTarvikView& view, const ScriptLine& line);
QString RunResume(CTarvikView& view, const ScriptLine& line);
QString RunStep(CTarvikView& view, const ScriptLine& line);
QString RunSpeed(CTarvikView& view, const ScriptLine& line);
QString RunCheckRoutes(CTarvikView& view, const ScriptLine& line);
QString RunCheckFault(CTarvikView& view, const ScriptLine& line);
QString RunCheckAfterRuns(CTarvikView& view, const ScriptLine& line);
// `resolve` turns the script's path into the file to write.
QString RunExport(CTarvikView& view, CTarvikView::ExportKind kind, const ScriptLine& line,
                  const std::function<QString(const QString&)>& resolve);
