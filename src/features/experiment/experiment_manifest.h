// SPDX-License-Identifier: GPL-3.0-or-later
// kestrane-experiment.json, the file that makes a folder of data files an experiment one can
// reopen: which graph file the run used, the seed of its network, how the solver ended, a
// SHA-256 of every data file as it was saved, the layout's resolution, target mode and every
// placed node's position. Reading it refuses what is not this file, a version this program does
// not know and any name that is not a plain file of the folder; it never opens anything itself.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "formats/layout.h"

namespace experiment {

inline constexpr const char* kManifestFile = "kestrane-experiment.json";
inline constexpr const char* kManifestFormat = "kestrane-experiment";
inline constexpr int kManifestVersion = 1;
// Node positions are whole surface pixels; the file holds none beyond this.
inline constexpr int kCoordinateLimit = 32767;
inline constexpr int kHighestNode = 99;

struct NodePlace {
  int n = 0;
  int x = 0;
  int y = 0;
  bool operator==(const NodePlace&) const = default;
};

// How the solver of the run ended.
struct SolverEnd {
  QString program;                // the file that ran ("qos", or a replacement's name)
  std::optional<int> exitStatus;  // none when a signal ended it
  int signal = 0;
  QString endTime;  // ISO 8601, UTC
  bool operator==(const SolverEnd&) const = default;
};

struct Manifest {
  QString graphFile = QString::fromLatin1(formats::kGraphFile);
  std::optional<QString> seed;  // decimal; qos's seeds go up to 2^64 - 1
  std::optional<SolverEnd> solver;
  std::map<QString, QString> digests;  // file name -> SHA-256, lower-case hex
  int resolution = 0;                  // of the layout: 0 = 800 x 600, 1 = 1024 x 768
  bool targetMode = false;
  std::optional<int> target;     // the node the single-target search ran for
  std::vector<NodePlace> nodes;  // ascending node numbers
  bool operator==(const Manifest&) const = default;
};

// The file's text: indented JSON, keys in a fixed order, so that the same experiment saves to
// the same bytes.
QByteArray ManifestJson(const Manifest& manifest);

// The manifest, or nullopt with the reason in words for the message pane.
std::optional<Manifest> ReadManifest(const QByteArray& bytes, QString* error);

// True for a plain file name of the folder: not empty, no folder part, not "." or "..".
bool IsFolderFileName(const QString& name);

}  // namespace experiment
