// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/experiment_manifest.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace experiment {
namespace {

// Holds the manifest's JSON form to two promises: what ManifestJson writes ReadManifest reads back
// equal, and what cannot be used is refused with a message that fits. Full() is the sample with
// its fields filled in, and With() turns its JSON into a variant by swapping one field, so a
// refusal can be laid to that field. The refusal table runs its rows through With() and
// ReadManifest. Accepted variants cover null and missing optional fields, and a last table covers
// IsFolderFileName by itself.
Manifest Full() {
  Manifest m;
  m.graphFile = "data 1.dat";
  m.seed = "18446744073709551615";  // beyond a double's exact range
  m.solver = SolverEnd{"qos", 0, 0, "2027-01-01T17:30:00Z"};
  m.digests = {{"condition.dat", QString(64, 'a')}, {"route.dat", QString(64, '0')}};
  m.resolution = 1;
  m.targetMode = true;
  m.target = 7;
  m.nodes = {{1, 20, 15}, {2, 702, 483}, {3, 0, 32767}};
  return m;
}

TEST(ExperimentManifest, WritesAndReadsBackEveryField) {
  // The default manifest goes through as well, so unset optional fields must survive the trip just
  // as the filled ones do.
  for (const Manifest& m : {Manifest{}, Full()}) {
    QString error;
    const std::optional<Manifest> back = ReadManifest(ManifestJson(m), &error);
    // Has to be an ASSERT: the next line dereferences back, which is empty after a refusal.
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, m);
  }
  // A solver ended by a signal has no exit status, and the signal is kept.
  Manifest killed = Full();
  // No exit status together with signal 9 must not come back as exit status 0, which would read as
  // a normal end.
  killed.solver = SolverEnd{"qos", std::nullopt, 9, "2027-01-01T17:30:00Z"};
  QString error;
  EXPECT_EQ(ReadManifest(ManifestJson(killed), &error), killed);
}

TEST(ExperimentManifest, SameExperimentSameBytes) {
  Manifest shuffled = Full();
  // The same three places in the order 3, 1, 2. Written, read and written again they must give the
  // bytes of the order 1, 2, 3, so two saves of one experiment compare equal as files.
  shuffled.nodes = {{3, 0, 32767}, {1, 20, 15}, {2, 702, 483}};
  QString error;
  EXPECT_EQ(ManifestJson(*ReadManifest(ManifestJson(shuffled), &error)), ManifestJson(Full()));
}

// A good manifest with one field replaced by `value` (JSON), or just `value` when `field` is
// empty.
QByteArray With(const char* field, const char* value) {
  // Lets a case supply the whole text, for input that is not JSON at all or not an object.
  if (!*field) return value;
  QJsonObject o = QJsonDocument::fromJson(ManifestJson(Full())).object();
  // QJsonDocument parses an array or object at the top, not a bare value, so the value is wrapped
  // first: 2 is parsed as [2] and taken out at index 0. The text null is stored as a JSON null and
  // leaves the key in place.
  o[field] = QJsonDocument::fromJson(QByteArray("[") + value + "]").array().at(0);
  return QJsonDocument(o).toJson();
}

// One refused input. The field and value go to With(), what labels the failure output, and
// expected must occur somewhere in the error.
struct BadCase {
  const char* what;
  const char* field;
  const char* value;
  const char* expected;  // part of the message
};

TEST(ExperimentManifest, RefusesWhatItCannotUseWithAClearReason) {
  // A row with an empty field gives its value as the complete text. The version rows tell two
  // refusals apart: a number other than 1 is quoted back as an unsupported version, 1.5 included,
  // while null is reported as a malformed field.
  const BadCase cases[] = {
      {"not JSON", "", "graph.dat 1 2 3", "JSON ではありません"},
      {"truncated", "", "{\"format\": \"kestrane-experiment\", ", "JSON ではありません"},
      {"empty file", "", "", "JSON ではありません"},
      {"an array", "", "[1, 2]", "実験ファイルではありません"},
      {"another program's JSON", "format", "\"other\"", "実験ファイルではありません"},
      {"a later version", "version", "2", "版 2 には対応していません"},
      {"version zero", "version", "0", "版 0 には対応していません"},
      {"a fractional version", "version", "1.5", "版 1.5 には対応していません"},
      {"no version", "version", "null", "version が正しくありません"},
      {"graph file up a folder", "graphFile", "\"../graph.dat\"", "フォルダの外"},
      {"graph file by absolute path", "graphFile", "\"/etc/passwd\"", "フォルダの外"},
      {"graph file in a subfolder", "graphFile", "\"sub/graph.dat\"", "フォルダの外"},
      {"graph file the folder itself", "graphFile", "\"..\"", "フォルダの外"},
      {"graph file a number", "graphFile", "3", "graphFile が正しくありません"},
      {"digest of a file outside", "digests",
       "{\"../route.dat\": \""
       "0000000000000000000000000000000000000000000000000000000000000000"
       "\"}",
       "フォルダの外"},
      {"digest not hex", "digests", "{\"route.dat\": \"xyz\"}", "digests が正しくありません"},
      {"seed not digits", "seed", "\"12a\"", "seed が正しくありません"},
      {"seed as a number", "seed", "12", "seed が正しくありません"},
      {"resolution 2", "resolution", "2", "resolution が正しくありません"},
      {"target mode a number", "targetMode", "1", "targetMode が正しくありません"},
      {"target node 100", "target", "100", "target が正しくありません"},
      {"node 0", "nodes", "[{\"n\": 0, \"x\": 1, \"y\": 1}]", "nodes が正しくありません"},
      {"node twice", "nodes", "[{\"n\": 1, \"x\": 1, \"y\": 1}, {\"n\": 1, \"x\": 2, \"y\": 2}]",
       "nodes が正しくありません"},
      {"negative x", "nodes", "[{\"n\": 1, \"x\": -1, \"y\": 1}]", "nodes が正しくありません"},
      {"huge y", "nodes", "[{\"n\": 1, \"x\": 1, \"y\": 1e300}]", "nodes が正しくありません"},
      {"fractional x", "nodes", "[{\"n\": 1, \"x\": 1.5, \"y\": 1}]", "nodes が正しくありません"},
      {"position missing", "nodes", "[{\"n\": 1, \"x\": 1}]", "nodes が正しくありません"},
      {"solver without its end", "solver", "{\"program\": \"qos\"}", "solver が正しくありません"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    QString error;
    const QByteArray text = With(c.field, c.value);
    EXPECT_FALSE(ReadManifest(text, &error)) << text.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.expected))) << error.toStdString();
    // Messages about a path outside the folder are excused from naming the manifest; the other
    // refusals must contain its file name.
    EXPECT_TRUE(error.contains(kManifestFile) || error.contains("フォルダの外"));
  }
}

TEST(ExperimentManifest, OptionalFieldsMayBeNullOrAbsent) {
  // Null is accepted for these three, while a null version is refused in the table above.
  for (const char* field : {"seed", "solver", "target"}) {
    SCOPED_TRACE(field);
    QString error;
    const std::optional<Manifest> m = ReadManifest(With(field, "null"), &error);
    ASSERT_TRUE(m) << error.toStdString();
  }
  QString error;
  // Here the optional keys are left out altogether. The digests and nodes are present but empty,
  // which is valid too.
  const std::optional<Manifest> bare = ReadManifest(
      R"({"format": "kestrane-experiment", "version": 1, "graphFile": "graph.dat",
          "digests": {}, "resolution": 0, "targetMode": false, "nodes": []})",
      &error);
  ASSERT_TRUE(bare) << error.toStdString();
  EXPECT_FALSE(bare->seed);
  EXPECT_FALSE(bare->solver);
}

TEST(ExperimentManifest, FolderFileNames) {
  // The rule is about whole names and slashes, not leading dots: "..graph" is an ordinary file
  // name, while "..", "." and the empty name are not files of the folder.
  const std::pair<const char*, bool> cases[] = {
      {"graph.dat", true}, {"data 1.dat", true}, {"データ.dat", true}, {"..graph", true},
      {"", false},         {".", false},         {"..", false},        {"a/b", false},
      {"/abs", false},     {"../x", false},
  };
  for (const auto& [name, ok] : cases)
    EXPECT_EQ(IsFolderFileName(QString::fromUtf8(name)), ok) << name;
}

}  // namespace
}  // namespace experiment
