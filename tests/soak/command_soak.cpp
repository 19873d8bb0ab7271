// SPDX-License-Identifier: GPL-3.0-or-later
// The command soak: random but seeded scripts of menu commands, dialog clicks, sliders, typed
// counts, picks of valid, malformed and missing files, ticks and waits for the solver, the
// view's pointer, selection, zoom, animation and export lines, run by
// script mode with the real solvers. Each run must end cleanly (every line ran, or the script
// stopped at a line that the generator could not foresee, such as a click after a dialog that
// had already closed), without a sanitizer report, and every dump it wrote must be consistent:
// nodes inside the layout area, slots inside the table, every message box one of the
// program's own.
//
//   command_soak KESTRANE SEED RUNS LINES [WORKDIR]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

#include <sys/stat.h>

namespace {

// A fixed generator, so a seed gives the same scripts everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15u + 1) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ >> 16);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
  template <class T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

 private:
  std::uint64_t state_;
};

QString Line(int a, int b, const char* v) { return QString::asprintf("%4d  %7d  %s\r\n", a, b, v); }

// The files a script may pick: good, odd and missing ones.
void WriteDataFiles(const QString& dir) {
  auto put = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir + "/" + name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  };
  QString good;
  for (int n = 2; n <= 12; ++n) good += Line(n / 2, n, n % 3 ? "0.5" : "0.25");
  put("good.dat", good.toLatin1());
  QString wide;
  for (int n = 2; n <= 120; ++n) wide += Line(n - 1, n, "1.5");
  put("wide.dat", wide.toLatin1());
  put("malformed.dat",
      "   1\r\nxyz\r\n" + Line(0, -3, "1e308").toLatin1() + "\r\n\r\n   2        1  -0.5\n");
  put("empty.dat", "");
  put("binary.dat", QByteArray("\x00\xff\x01\r\n\x7f", 6));
  // Files that are not what they seem: a FIFO no one writes to, a folder, an endless device.
  mkfifo(QFile::encodeName(dir + "/fifo.dat").constData(), 0600);
  QDir(dir).mkdir("folder.dat");
  QFile::link("/dev/zero", dir + "/zero.dat");
}

const char* const kPicks[] = {"good.dat",    "wide.dat", "malformed.dat", "empty.dat", "binary.dat",
                              "missing.dat", "fifo.dat", "folder.dat",    "zero.dat",  "cancel"};

// Writes one script; `dumps` gets the dump files it names, in order.
QStringList MakeScript(Random& r, int lines, QStringList* dumps) {
  QStringList s;
  int sinceDump = 0;
  auto dump = [&] {
    const QString name = QString("dump-%1.json").arg(dumps->size());
    dumps->append(name);
    s << "dump " + name;
    sinceDump = 0;
  };
  auto pick = [&] { s << QString("pick %1").arg(r.Pick(kPicks)); };
  // Every script opens with an experiment that works, so the lines after it have a network.
  const int nodes = 5 + r.Below(40);
  s << "command 132"
    << "click 1024" << QString("slider 1035 %1").arg(nodes)
    << QString("slider 1036 %1").arg(nodes + r.Below(2 * nodes)) << "click 1006"
    << "click 1010"
    << "click 1014"
    << "click 1017"
    << "wait-solver 60"
    << "command 32774";
  while (s.size() < lines) {
    switch (r.Below(17)) {
      case 0:
      case 1: {  // the search setup: a run that the dialog accepts, generated or from a file
        s << "command 132";
        const bool file = r.Below(3) == 0;
        if (file) {
          s << "click 1034"
            << "click 57601";
          s << QString("pick %1").arg(r.Pick(
              {"good.dat", "good.dat", "malformed.dat", "fifo.dat", "folder.dat", "zero.dat"}));
        } else {
          s << "click 1024" << QString("slider 1035 %1").arg(r.Below(120))
            << QString("slider 1036 %1").arg(r.Below(300));
        }
        s << "click 1006"
          << "click 1010"
          << "click 1014"
          << "click 1017";
        if (r.Below(2)) s << "wait-solver 60";
        break;
      }
      case 2: {  // the search setup, any clicks, then cancelled
        s << "command 132";
        const int ids[] = {1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1024, 1034};
        for (int i = r.Below(6); i >= 0; --i) s << QString("click %1").arg(r.Pick(ids));
        if (r.Below(2))
          s << QString("type 1000 %1").arg(r.Pick({"0", "1", "99", "150", "-4", "abc", "100000"}));
        if (r.Below(2)) s << QString("type 1002 %1").arg(r.Pick({"0", "1", "200", "9999", "x"}));
        if (r.Below(3) == 0) {
          s << "click 1034"
            << "click 57601";  // the load button needs the data-file source
          pick();
        }
        s << "click 2";
        break;
      }
      case 3:
        s << "command 32774";  // placement
        break;
      case 4:
        s << "command 32771" << QString("tick %1").arg(1 + r.Below(40));  // send
        break;
      case 5:
        s << QString("command %1").arg(r.Pick({32772, 32777, 32778, 32782, 32783, 59393}));
        break;
      case 6: s << QString("tick %1").arg(r.Below(25)); break;
      case 7:
        s << "command 134" << QString("click %1").arg(r.Pick({1046, 1047}))
          << "click 1";  // node information
        break;
      case 8:
        s << "command 131"
          << "click 1";  // solve status
        break;
      case 9: {  // target search
        s << "command 133";
        if (r.Below(2))
          s << QString("type 1022 %1").arg(r.Pick({"0", "1", "2", "7", "99", "x", "12345"}));
        if (r.Below(2)) s << QString("slider 1049 %1").arg(r.Below(100));
        if (r.Below(3) == 0) s << "click 1023";
        s << "click 2";
        break;
      }
      case 10:
        s << "command 133"
          << "type 1022 " + QString::number(2 + r.Below(11)) << "click 1021";
        s << "wait-solver 60";
        break;
      case 11:
        s << "command 57601";  // open: the folder of the pick becomes the current directory
        pick();
        break;
      case 12: s << QString("wait-solver %1").arg(r.Pick({"5", "30"})); break;
      case 13:
        s << "command 57664"
          << "click 1";  // about
        break;
      case 14:  // reading the routes in the view: pointer, selection, zoom and pan
        s << QString("hover %1 %2").arg(r.Below(1100) - 20).arg(r.Below(820) - 20);
        s << (r.Below(8) ? QString("select %1").arg(1 + r.Below(nodes))
                         : QString("select %1").arg(r.Pick({"none", "99", "100", "0"})));
        s << QString("zoom %1").arg(r.Pick({"0.25", "0.5", "1", "2", "8", "3.5 100 100"}));
        s << QString("pan %1 %2").arg(r.Below(2001) - 1000).arg(r.Below(2001) - 1000);
        if (r.Below(2)) s << "fit";
        break;
      case 15:  // the animation's controls
        s << QString(r.Pick({"pause", "resume", "pause\nstep", "pause\nstep\nstep", "speed 0.25",
                             "speed 4", "speed 1"}));
        s << QString("tick %1").arg(r.Below(5));
        break;
      case 16:
        s << QString("%1 out.%2")
                 .arg(r.Pick({"export-png", "export-svg", "export-csv", "export-graphml"}),
                      r.Pick({"png", "svg", "csv", "graphml"}));
        break;
    }
    if (++sinceDump >= 4) dump();
  }
  dump();
  return s;
}

// The message boxes of the program, as text and caption.
bool OwnMessage(const QString& text, const QString& caption) {
  static const std::set<std::pair<QString, QString>> kBoxes = {
      {"使用するファイルを指定して下さい", "エラー"},
      {"File Not Open", "File Errer"},
      {"2 以上の値を入力して下さい。", "エラー"},
      {"ノードとリンクの数が不適切です", "False"},
      {"解がありません", "False"},
      {"「ノードの配置・再配置」を行ってください", "エラー"},
      {"ノード情報が不適切です", "エラー"},
      {"まず、ノード情報の設定から行ってください", "未設定"},
      {"ファイル名が指定されていないため、開くことができません。", "Tarvik"},
  };
  if (kBoxes.count({text, caption})) return true;
  static const QRegularExpression kFileError("^.+ が見つからないか、開くことができません。$");
  return caption == "Tarvik" && kFileError.match(text).hasMatch();
}

// The faults of one dump, in words.
QStringList CheckDump(const QJsonObject& d) {
  QStringList faults;
  const QJsonObject view = d["view"].toObject();
  const bool placed = d["g_nLayoutState"].toInt() == 3;
  const bool wide = view["m_nLayoutResolution"].toInt() == 1;
  const double right = wide ? 1024 : 800, bottom = wide ? 768 : 600;
  const QJsonArray nodes = d["nodes"].toArray();
  if (nodes.size() > 99) faults << QString("%1 nodes, beyond the table").arg(nodes.size());
  for (const QJsonValue& nv : nodes) {
    const QJsonObject n = nv.toObject();
    const double x = n["x"].toDouble(), y = n["y"].toDouble();
    // (0, 0) is a cleared record: a placement that could not open the graph file leaves the
    // records cleared and the layout state as it was.
    const bool cleared = x == 0 && y == 0;
    if (placed && !cleared && !(x >= 20 && x < right && y >= 15 && y < bottom))
      faults << QString("node %1 at (%2, %3), outside the layout area")
                    .arg(n["n"].toInt())
                    .arg(x)
                    .arg(y);
    const QJsonArray slotList = n["slots"].toArray();
    if (slotList.size() > 101)
      faults << QString("node %1 has %2 slots").arg(n["n"].toInt()).arg(slotList.size());
    for (const QJsonValue& sv : slotList) {
      const QJsonObject s = sv.toObject();
      const int slot = s["s"].toInt(-1);
      if (slot < 0 || slot > 100)
        faults << QString("node %1 slot %2 outside the table").arg(n["n"].toInt()).arg(slot);
      for (const char* key : {"packetX", "packetY", "prevX", "prevY"}) {
        const double v = s[key].toDouble(NAN);
        if (!std::isfinite(v) || v < -1 || v > 1100)
          faults
              << QString("node %1 slot %2: %3 = %4").arg(n["n"].toInt()).arg(slot).arg(key).arg(v);
      }
    }
  }
  if (d.contains("viewport")) {
    const double scale = d["viewport"].toObject()["scale"].toDouble();
    if (!(scale >= 0.25 && scale <= 8)) faults << QString("zoom %1 outside 0.25 to 8").arg(scale);
  }
  if (d.contains("animation")) {
    const int period = d["animation"].toObject()["periodMs"].toInt();
    if (period < 25 || period > 400) faults << QString("timer period %1 ms").arg(period);
  }
  if (const QJsonValue sel = d["selection"]; sel.isObject()) {
    const int node = sel.toObject()["node"].toInt();
    if (node < 1 || node > 99) faults << QString("node %1 selected, outside the table").arg(node);
  }
  for (const QJsonValue& mv : d["messages"].toArray()) {
    const QJsonObject m = mv.toObject();
    if (!OwnMessage(m["text"].toString(), m["caption"].toString()))
      faults << QString("a message box that is not the program's: \"%1\" / \"%2\"")
                    .arg(m["text"].toString(), m["caption"].toString());
  }
  return faults;
}

// Stops a script at a line that needs what the previous lines left: a dialog still open, or
// already closed, or a view line before any placement, or a node that the network lacks. The
// generator cannot foresee these; anything else is a fault.
const QRegularExpression kForeseeable(
    "^(soak-\\d+\\.script):(\\d+): (a dialog is open; close it first|\"\\w[\\w-]*\" needs an open dialog|"
    "\"pick\" without an open-file dialog before it|cannot write [^:]+: ノードがまだ配置されていません|no nodes are placed|there is no node -?\\d+|"
    "\"step\" needs the animation paused)$",
    QRegularExpression::MultilineOption);
const QRegularExpression kScriptError("^soak-\\d+\\.script:\\d+: .*$",
                                      QRegularExpression::MultilineOption);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 5) {
    std::fprintf(stderr, "usage: command_soak KESTRANE SEED RUNS LINES [WORKDIR]\n");
    return 2;
  }
  const QString kestrane = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  const std::uint64_t seed = QByteArray(argv[2]).toULongLong();
  const int runs = QByteArray(argv[3]).toInt();
  const int lines = QByteArray(argv[4]).toInt();
  QTemporaryDir scratch;
  const QString work = argc > 5 ? QString::fromLocal8Bit(argv[5]) : scratch.path();
  QDir().mkpath(work);

  long long linesRun = 0, dumpsChecked = 0;
  std::map<QString, int> earlyReasons;
  int faults = 0, early = 0;
  for (int run = 0; run < runs; ++run) {
    Random r(seed * 1000003u + static_cast<std::uint64_t>(run));
    const QString dir = QString("%1/run-%2").arg(work).arg(run);
    QDir(dir).removeRecursively();
    QDir().mkpath(dir + "/home");
    WriteDataFiles(dir);
    QStringList dumps;
    QStringList rest = MakeScript(r, lines, &dumps).join("\n").split('\n');
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", dir + "/home");
    env.insert("XDG_CONFIG_HOME", dir + "/home/.config");
    env.insert("QOS_SEED", QString::number(run + 1));
    env.insert("ASAN_OPTIONS", "exitcode=86:detect_leaks=1:halt_on_error=1");
    env.insert("UBSAN_OPTIONS", "exitcode=86:halt_on_error=1:print_stacktrace=1");
    QStringList found;
    QString err;
    int part = 0;
    // A script that stops at a line needing another state goes on with the lines after it in a
    // new run of the program, in the same folder, so every line generated is tried.
    while (!rest.isEmpty() && found.isEmpty()) {
      const QString name = QString("soak-%1.script").arg(part++);
      {
        QFile f(dir + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(rest.join("\n").toUtf8() + "\n");
      }
      QProcess p;
      p.setWorkingDirectory(dir);
      p.setProcessEnvironment(env);
      p.start(kestrane, {"--script", name});
      const bool ended = p.waitForFinished(300000);
      if (!ended) p.kill(), p.waitForFinished();
      err = QString::fromLocal8Bit(p.readAllStandardError());
      int ran = static_cast<int>(rest.size());
      if (!ended) {
        found << "the program did not end within 300 s";
      } else if (p.exitStatus() != QProcess::NormalExit) {
        found << "the program crashed";
      } else if (p.exitCode() == 1) {
        // The solvers started last may still write to the shared error stream after the line.
        const auto m = kForeseeable.match(err);
        if (m.hasMatch() && m.captured(1) == name) {
          ++early;
          ++earlyReasons[QString(m.captured(3))
                             .replace(QRegularExpression("^cannot write [^:]+"),
                                      "cannot write FILE")];
          ran = m.captured(2).toInt();
        } else {
          found << "the script failed: " + kScriptError.match(err).captured(0);
        }
      } else if (p.exitCode() != 0) {
        found << QString("exit status %1").arg(p.exitCode());
      }
      if (err.contains("Sanitizer") || err.contains("runtime error:"))
        found << "a sanitizer report";
      linesRun += ran;
      rest = rest.mid(ran);
    }
    for (const QString& name : dumps) {
      QFile f(dir + "/" + name);
      if (!f.open(QIODevice::ReadOnly)) continue;  // the script stopped before this dump
      const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
      if (!doc.isObject()) {
        found << name + " is not a JSON object";
        continue;
      }
      ++dumpsChecked;
      for (const QString& fault : CheckDump(doc.object())) found << name + ": " + fault;
    }
    if (!found.isEmpty()) {
      ++faults;
      std::fprintf(stderr, "soak run %d (seed %llu): %s\n  script: %s\n", run,
                   static_cast<unsigned long long>(seed), qPrintable(found.join("\n  ")),
                   qPrintable(dir + QString("/soak-%1.script").arg(part - 1)));
      std::fprintf(stderr, "%s\n", qPrintable(err.right(3000)));
      scratch.setAutoRemove(false);
    } else if (argc <= 5) {
      QDir(dir).removeRecursively();
    }
  }
  std::printf(
      "soak: %d runs, %lld script lines run, %d times the program was started again after a "
      "line that needed another state, %lld dumps checked, %d runs with faults\n",
      runs, linesRun, early, dumpsChecked, faults);
  for (const auto& [reason, count] : earlyReasons)
    std::printf("  %4d stopped at: %s\n", count, qPrintable(reason));
  return faults == 0 ? 0 : 1;
}
