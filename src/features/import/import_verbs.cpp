// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/import/import_verbs.h"

namespace features {

namespace {

// Turns script lines into calls on NetworkImport, with an empty string for success and a message
// for failure; the import row's minimum of one argument is what lets args[0] be read.
QString RunImport(NetworkImport& import, const VerbLine& line) {
  if (!import.Import(line.resolve(line.args[0]), line.args.mid(1)))
    return QString("%1 could not be started").arg(kImportProgram);
  return {};
}

// Coordinates are asked for first, so the second message is left for a placement that did not
// complete.
QString RunPlaceByCoordinates(NetworkImport& import, const VerbLine&) {
  if (!import.HasCoordinates()) return QString("the graph file's nodes have no coordinates");
  if (!import.PlaceByCoordinates()) return QString("the nodes could not be placed");
  return {};
}

constexpr VerbRow<NetworkImport> kVerbs[] = {
    {.name = "import", .minArgs = 1, .maxArgs = -1, .run = RunImport},
    {.name = "place-by-coordinates", .run = RunPlaceByCoordinates},
};

}  // namespace

std::span<const VerbRow<NetworkImport>> ImportVerbs() { return kVerbs; }

}  // namespace features
