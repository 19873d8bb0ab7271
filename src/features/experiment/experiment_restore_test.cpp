// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/experiment/experiment_restore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "features/experiment/file_digests.h"

namespace experiment {
namespace {

// Runs PlanRestore on real temporary folders and checks the plan or the message it gives. Folder
// starts as a small valid experiment without a manifest, and Save adds one holding the digests of
// the files as they are at that moment. The order of calls therefore matters: a file written
// before Save counts as saved, one altered after it counts as changed. The closing tests call
// LayoutFits and the digest functions directly.
constexpr char kCondition[] = "0003 0002 1 1 2";
// Two lines over nodes 1 to 3, in step with the 3 nodes and 2 links that kCondition begins with.
constexpr char kGraph[] = "   1        2  0.500\r\n   2        3  0.250\r\n";
constexpr char kRoute[] = "   2        1  0.500\r\n   3        2  0.750\r\n";
// A picked file: four lines, nodes up to 7, values of 1 and more.
constexpr char kDataFile[] =
    "   1        7  2.000\r\n   7        2  1.500\r\n   2        3  1.000\r\n   3        1  4.000\r\n";

// An experiment folder that is deleted with the object. It begins with the three files a generated
// network needs outside target mode; a test that wants path.dat or a manifest adds it.
class Folder {
 public:
  Folder() {
    Write("condition.dat", kCondition);
    Write("graph.dat", kGraph);
    Write("route.dat", kRoute);
  }
  QString Path() const { return dir_.path(); }
  QString File(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // Replaces the whole content of an existing file. The file is closed on return, so the bytes are
  // there for the next reader. A failed ASSERT leaves this method but does not stop the test that
  // called it.
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile f(File(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  void Remove(const QString& name) const { QFile::remove(File(name)); }
  // A manifest as a save of this folder would write it now.
  void Save(Manifest m) const {
    // Overwrites whatever digests the caller's manifest held. The manifest is written afterwards
    // and is not among the files digested.
    m.digests = FolderDigests(Path(), DataFileNames(m.graphFile));
    Write(kManifestFile, ManifestJson(m));
  }

 private:
  QTemporaryDir dir_;
};

// Places for nodes 1 to 3, which fit kCondition's node count and no other.
const std::vector<NodePlace> kLayout{{1, 20, 15}, {2, 400, 300}, {3, 700, 15}};

TEST(ExperimentRestore, FolderWithoutManifestIsAGeneratedNetworkPlacedAnew) {
  Folder f;
  QString error;
  const std::optional<RestorePlan> plan = PlanRestore(f.Path(), &error);
  ASSERT_TRUE(plan) << error.toStdString();
  EXPECT_EQ(plan->folder, QDir(f.Path()).absolutePath());
  EXPECT_EQ(plan->graphFile, "graph.dat");
  EXPECT_EQ(plan->nodeCount, 3);
  EXPECT_EQ(plan->linkCount, 2);
  EXPECT_EQ(plan->targetMode, 0);
  EXPECT_FALSE(plan->manifest);
  EXPECT_TRUE(plan->layout.empty());
  EXPECT_TRUE(plan->changedFiles.isEmpty());
}

TEST(ExperimentRestore, PickedGraphFileGivesTheCountsOfItsScan) {
  Folder f;
  f.Write("data1.dat", kDataFile);
  Manifest m;
  m.graphFile = "data1.dat";
  // Seven places for the seven nodes of the scan. Had the count stayed at condition.dat's 3, the
  // layout would not fit and the last check would find it empty.
  m.nodes = {{1, 20, 15}, {2, 30, 40}, {3, 50, 60}, {4, 70, 80}, {5, 1, 2}, {6, 3, 4}, {7, 5, 6}};
  f.Save(m);
  QString error;
  const std::optional<RestorePlan> plan = PlanRestore(f.Path(), &error);
  ASSERT_TRUE(plan) << error.toStdString();
  EXPECT_EQ(plan->graphFile, "data1.dat");
  EXPECT_EQ(plan->nodeCount, 7);  // the largest node number, not condition.dat's 3
  EXPECT_EQ(plan->linkCount, 4);
  EXPECT_EQ(plan->layout, m.nodes);
}

TEST(ExperimentRestore, AMissingFileIsNamedAndGivesNoPlan) {
  struct Case {
    const char* removed;
    bool targetMode;
    bool opens;
  };
  // The last two rows remove the same file: in target mode that prevents opening, otherwise the
  // folder still opens.
  const Case cases[] = {
      {"condition.dat", false, false}, {"graph.dat", false, false}, {"route.dat", false, false},
      {"path.dat", true, false},       {"path.dat", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.removed) + (c.targetMode ? " in target mode" : ""));
    Folder f;
    // Written for each case, so that in target mode the removed file is the one thing missing.
    f.Write("path.dat", "   2        1  0.500\r\n");
    Manifest m;
    m.targetMode = c.targetMode;
    m.target = 2;
    f.Save(m);
    // Comes after Save, so the manifest itself is good and the refusal can be laid to the missing
    // file.
    f.Remove(c.removed);
    QString error;
    EXPECT_EQ(PlanRestore(f.Path(), &error).has_value(), c.opens);
    if (!c.opens) {
      EXPECT_TRUE(error.startsWith(QString(c.removed) + " を読めません")) << error.toStdString();
    }
  }
  QString error;
  EXPECT_FALSE(PlanRestore("/nonexistent/experiment", &error));
  EXPECT_EQ(error, "フォルダ /nonexistent/experiment がありません");
}

TEST(ExperimentRestore, AFifoInPlaceOfAFileIsRefusedWithoutWaiting) {
  Folder f;
  f.Remove("route.dat");
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
  // plain open would hang the test. The old route.dat had to go first, since mkfifo fails on an
  // existing name.
  ASSERT_EQ(::mkfifo(QFile::encodeName(f.File("route.dat")).constData(), 0600), 0);
  QString error;
  EXPECT_FALSE(PlanRestore(f.Path(), &error));
  EXPECT_TRUE(error.startsWith("route.dat を読めません")) << error.toStdString();
  EXPECT_FALSE(FileDigest(f.File("route.dat")));
}

TEST(ExperimentRestore, ARefusedManifestGivesNoPlan) {
  Folder f;
  // A manifest that is present but unusable must not be treated like a missing one, which would
  // open the folder as a generated network.
  f.Write(kManifestFile, "{ not json");
  QString error;
  EXPECT_FALSE(PlanRestore(f.Path(), &error));
  EXPECT_TRUE(error.contains("JSON ではありません")) << error.toStdString();
}

TEST(ExperimentRestore, FilesChangedSinceTheSaveAreNamedAndTheLayoutKeptWhileItFits) {
  struct Case {
    const char* what;
    QByteArray condition;
    QByteArray route;
    QStringList changed;
    bool layoutKept;
  };
  // The layout depends on the node count alone. "0003 0002 2 1 1" changes condition.dat but still
  // means three nodes, so the layout stays; "0004" makes four nodes against three saved places, so
  // it is dropped.
  const Case cases[] = {
      {"nothing changed", kCondition, kRoute, {}, true},
      {"new routes", kCondition, "   3        1  0.500\r\n", {"route.dat"}, true},
      {"same three nodes, another problem", "0003 0002 2 1 1", kRoute, {"condition.dat"}, true},
      {"a fourth node", "0004 0002 1 1 2", kRoute, {"condition.dat"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder f;
    Manifest m;
    m.nodes = kLayout;
    f.Save(m);
    // Both files are rewritten in each case, even with the same bytes. The first row thus shows
    // that content decides, not the time of writing.
    f.Write("condition.dat", c.condition);
    f.Write("route.dat", c.route);
    QString error;
    const std::optional<RestorePlan> plan = PlanRestore(f.Path(), &error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_EQ(plan->changedFiles, c.changed);
    EXPECT_EQ(plan->layout.empty(), !c.layoutKept);
    EXPECT_EQ(plan->layoutDropped, !c.layoutKept);
  }
}

TEST(ExperimentRestore, ALayoutFitsOnlyTheNodesOneToN) {
  const std::vector<NodePlace> two{{1, 0, 0}, {2, 5, 5}};
  // Has two entries, as a count of 2 asks, but the second is node 3, so the size alone would not
  // catch it.
  const std::vector<NodePlace> gap{{1, 0, 0}, {3, 5, 5}};
  EXPECT_TRUE(LayoutFits(two, 2));
  EXPECT_FALSE(LayoutFits(two, 3));
  EXPECT_FALSE(LayoutFits(two, 1));
  EXPECT_FALSE(LayoutFits(gap, 2));
  EXPECT_FALSE(LayoutFits({}, 0));
}

TEST(FileDigests, Sha256OfTheBytesAndWhichFilesChanged) {
  Folder f;
  f.Write("abc", "abc");
  EXPECT_EQ(FileDigest(f.File("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_FALSE(FileDigest(f.File("missing")));
  EXPECT_FALSE(FileDigest(f.Path()));  // a folder
  const Digests saved{{"a", "1"}, {"b", "2"}, {"c", "3"}};
  EXPECT_EQ(ChangedFiles(saved, saved), QStringList());
  // A file counts as changed when its digest differs, as for b, and also when it has none now, as
  // for c.
  EXPECT_EQ(ChangedFiles(saved, {{"a", "1"}, {"b", "9"}}), QStringList({"b", "c"}));
  // The comparison starts from the saved digests, so files that were not recorded are not
  // reported.
  EXPECT_EQ(ChangedFiles({}, saved), QStringList());
  EXPECT_EQ(DataFileNames("graph.dat"),
            QStringList({"condition.dat", "graph.dat", "route.dat", "path.dat"}));
  // A picked graph file leaves the number of names at four.
  EXPECT_EQ(DataFileNames("data1.dat").size(), 4);
}

}  // namespace
}  // namespace experiment
