// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/experiment_manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/framework/translation.h"

namespace experiment {
namespace {

const QRegularExpression kDigest("^[0-9a-f]{64}$");
// Twenty digits are enough for the largest 64-bit seed, 18446744073709551615.
const QRegularExpression kSeed("^[0-9]{1,20}$");

// A value that is not there is written as null, so its key still appears in the file; ReadSeed,
// ReadSolver and ReadMode take that null back as none.
QJsonValue Optional(const std::optional<QString>& v) { return v ? QJsonValue(*v) : QJsonValue(); }
QJsonValue Optional(const std::optional<int>& v) { return v ? QJsonValue(*v) : QJsonValue(); }

QJsonValue SolverJson(const std::optional<SolverEnd>& s) {
  if (!s) return QJsonValue();
  QJsonObject o{
      {"program", s->program}, {"exitStatus", Optional(s->exitStatus)}, {"endTime", s->endTime}};
  // The key is left out for 0 because ReadSolver accepts only 1 to 127 when it is present; a
  // written 0 would make the file unreadable.
  if (s->signal != 0) o["signal"] = s->signal;
  return o;
}

// A whole number from `low` to `high`, as JSON writes numbers.
std::optional<int> WholeIn(const QJsonValue& v, int low, int high) {
  if (!v.isDouble()) return std::nullopt;
  const double d = v.toDouble();
  // JSON has no separate integer type, so 2.0 passes as 2 and 2.5 is refused. The range is checked
  // before the cast, which keeps the cast within int.
  if (d != std::floor(d) || d < low || d > high) return std::nullopt;
  return static_cast<int>(d);
}

QString BadField(const char* field) {
  return platform::Tr("%1 の %2 が正しくありません").arg(kManifestFile, QLatin1String(field));
}

QString OutsideFolder(const QString& name) {
  return platform::Tr("%1 がフォルダの外のファイルを指しています: %2").arg(kManifestFile, name);
}

// Each reader below fills its part of the manifest from the object, or says what is wrong.
using Reader = QString (*)(const QJsonObject&, Manifest&);

QString ReadGraphFile(const QJsonObject& o, Manifest& m) {
  if (!o["graphFile"].isString()) return BadField("graphFile");
  m.graphFile = o["graphFile"].toString();
  return IsFolderFileName(m.graphFile) ? QString() : OutsideFolder(m.graphFile);
}

QString ReadSeed(const QJsonObject& o, Manifest& m) {
  const QJsonValue v = o["seed"];
  if (v.isNull() || v.isUndefined()) return {};
  // The seed must be a string: a JSON number is read as a double, which holds whole numbers
  // exactly only up to 2^53, so a large seed would come back changed.
  if (!v.isString() || !kSeed.match(v.toString()).hasMatch()) return BadField("seed");
  m.seed = v.toString();
  return {};
}

QString ReadSolver(const QJsonObject& o, Manifest& m) {
  const QJsonValue v = o["solver"];
  if (v.isNull() || v.isUndefined()) return {};
  const QJsonObject s = v.toObject();
  if (!v.isObject() || !s["program"].isString() || !s["endTime"].isString())
    return BadField("solver");
  SolverEnd end{s["program"].toString(), std::nullopt, 0, s["endTime"].toString()};
  // Only an explicit null means no exit status. A missing key is undefined, not null, so it goes
  // on to WholeIn and is refused.
  if (!s["exitStatus"].isNull()) {
    end.exitStatus = WholeIn(s["exitStatus"], -1, 255);
    if (!end.exitStatus) return BadField("solver");
  }
  if (s.contains("signal")) {
    const std::optional<int> signal = WholeIn(s["signal"], 1, 127);
    if (!signal) return BadField("solver");
    end.signal = *signal;
  }
  m.solver = end;
  return {};
}

QString ReadDigests(const QJsonObject& o, Manifest& m) {
  if (!o["digests"].isObject()) return BadField("digests");
  const QJsonObject d = o["digests"].toObject();
  for (auto it = d.begin(); it != d.end(); ++it) {
    // The keys are file names too, so they meet the same rule as graphFile: "sub/route.dat" is
    // refused here.
    if (!IsFolderFileName(it.key())) return OutsideFolder(it.key());
    if (!it.value().isString() || !kDigest.match(it.value().toString()).hasMatch())
      return BadField("digests");
    m.digests[it.key()] = it.value().toString();
  }
  return {};
}

QString ReadMode(const QJsonObject& o, Manifest& m) {
  const std::optional<int> resolution = WholeIn(o["resolution"], 0, 1);
  if (!resolution) return BadField("resolution");
  m.resolution = *resolution;
  if (!o["targetMode"].isBool()) return BadField("targetMode");
  m.targetMode = o["targetMode"].toBool();
  // The target is optional and read whatever targetMode says; a value that is present must still
  // be a node from 1 to 99.
  if (!o["target"].isNull() && !o["target"].isUndefined()) {
    m.target = WholeIn(o["target"], 1, kHighestNode);
    if (!m.target) return BadField("target");
  }
  return {};
}

QString ReadNodes(const QJsonObject& o, Manifest& m) {
  if (!o["nodes"].isArray()) return BadField("nodes");
  for (const QJsonValue& v : o["nodes"].toArray()) {
    // An element that is not an object becomes an empty one, whose missing n, x and y then fail
    // the check below.
    const QJsonObject p = v.toObject();
    const std::optional<int> n = WholeIn(p["n"], 1, kHighestNode);
    const std::optional<int> x = WholeIn(p["x"], 0, kCoordinateLimit);
    const std::optional<int> y = WholeIn(p["y"], 0, kCoordinateLimit);
    if (!n || !x || !y) return BadField("nodes");
    m.nodes.push_back({*n, *x, *y});
  }
  // Sorting gives the ascending order that Manifest promises, whatever the file's order, and
  // brings equal numbers together for the search below: 3, 1, 3 becomes 1, 3, 3 and is refused.
  std::sort(m.nodes.begin(), m.nodes.end(),
            [](const NodePlace& a, const NodePlace& b) { return a.n < b.n; });
  const auto twice =
      std::adjacent_find(m.nodes.begin(), m.nodes.end(),
                         [](const NodePlace& a, const NodePlace& b) { return a.n == b.n; });
  return twice == m.nodes.end() ? QString() : BadField("nodes");
}

// ReadManifest runs these in order and stops at the first problem, so the order decides which of
// several faults is reported. A reader left out of the table is never run.
constexpr Reader kReaders[] = {ReadGraphFile, ReadSeed, ReadSolver,
                               ReadDigests,   ReadMode, ReadNodes};

}  // namespace

bool IsFolderFileName(const QString& name) {
  // The zero character is refused because system calls end a name there, so the file opened would
  // not be the one named.
  return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
         !name.contains(QChar(0));
}

QByteArray ManifestJson(const Manifest& m) {
  QJsonObject digests;
  for (const auto& [file, digest] : m.digests) digests[file] = digest;
  QJsonArray nodes;
  // The nodes are written in the order they are held, without sorting. The same experiment gives
  // the same bytes only if the caller keeps them ascending; the object keys are sorted by
  // QJsonObject itself.
  for (const NodePlace& p : m.nodes) nodes.append(QJsonObject{{"n", p.n}, {"x", p.x}, {"y", p.y}});
  const QJsonObject o{
      {"format", kManifestFormat},      {"version", kManifestVersion},
      {"graphFile", m.graphFile},       {"seed", Optional(m.seed)},
      {"solver", SolverJson(m.solver)}, {"digests", digests},
      {"resolution", m.resolution},     {"targetMode", m.targetMode},
      {"target", Optional(m.target)},   {"nodes", nodes},
  };
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// The checks go from the general to the particular: JSON at all, this format, a known version,
// then the fields. error is written only on failure.
std::optional<Manifest> ReadManifest(const QByteArray& bytes, QString* error) {
  QJsonParseError parse{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
  if (parse.error != QJsonParseError::NoError) {
    *error = platform::Tr("%1 は JSON ではありません（%2 バイト目）")
                 .arg(kManifestFile)
                 .arg(parse.offset + 1);
    return std::nullopt;
  }
  const QJsonObject o = doc.object();
  if (!doc.isObject() || o["format"].toString() != QLatin1String(kManifestFormat)) {
    *error = platform::Tr("%1 は Kestrane の実験ファイルではありません").arg(kManifestFile);
    return std::nullopt;
  }
  const QJsonValue v = o["version"];
  // A string is let through here only so that the message below can quote it: "1" as a string is
  // still refused as a version not supported.
  if (!v.isDouble() && !v.isString()) {
    *error = BadField("version");
    return std::nullopt;
  }
  // The version is judged before any field, so a file of version 2 is reported as such and not as
  // one with bad fields. WholeIn's nullopt also compares unequal to the number.
  if (WholeIn(v, kManifestVersion, kManifestVersion) != kManifestVersion) {
    *error = platform::Tr("%1 の版 %2 には対応していません（対応する版: %3）")
                 .arg(kManifestFile, v.isDouble() ? QString::number(v.toDouble()) : v.toString())
                 .arg(kManifestVersion);
    return std::nullopt;
  }
  Manifest m;
  for (Reader read : kReaders) {
    // A reader may have filled part of m before it fails, but m is returned only after all of them
    // succeed.
    if (QString problem = read(o, m); !problem.isEmpty()) {
      *error = problem;
      return std::nullopt;
    }
  }
  return m;
}

}  // namespace experiment
