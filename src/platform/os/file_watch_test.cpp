// SPDX-License-Identifier: GPL-3.0-or-later
// The file watch hears a file written in place, a file renamed over the watched one (an atomic
// write) and a file that appears, and keeps hearing the replaced file; while nothing changes it
// says nothing.
#include "platform/os/file_watch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

void Put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Runs the event loop until `heard` is above `before` or half a second passed.
int WaitPast(const int& heard, int before) {
  QElapsedTimer clock;
  clock.start();
  while (heard <= before && clock.elapsed() < 500)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return heard;
}

TEST(FileWatch, HearsWritesRenamesAndNewFilesAndNothingElse) {
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  Put("route.dat", "1");
  int heard = 0;
  platform::FileWatch watch([&] { ++heard; });
  watch.Watch({"route.dat", "path.dat"});
  QCoreApplication::processEvents();
  EXPECT_EQ(WaitPast(heard, 0), 0) << "nothing changed";
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"written in place", [] { Put("route.dat", "22"); }},
      {"renamed over",
       [] {
         Put("t", "333");
         QFile::remove("route.dat");
         QFile::rename("t", "route.dat");
       }},
      {"written after the rename", [] { Put("route.dat", "4444"); }},
      {"a new file", [] { Put("path.dat", "5"); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const int before = heard;
    change();
    EXPECT_GT(WaitPast(heard, before), before);
  }
  watch.Stop();
  const int before = heard;
  Put("route.dat", "6");
  EXPECT_EQ(WaitPast(heard, before), before) << "stopped";
  QDir::setCurrent(previous);
}

}  // namespace
