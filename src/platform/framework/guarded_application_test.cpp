// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/guarded_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>

#include "formats/text_file.h"
#include "platform/framework/env.h"

namespace platform {
namespace {

// A receiver whose handler of a user event lets out whatever `fail` throws.
class Failing : public QObject {
 public:
  std::function<void()> fail;
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) fail();
    return QObject::event(e);
  }
};

// Whatever a handler lets out, on any road from the event loop, is reported as a command's
// failure is, and the next event is delivered as usual.
TEST(GuardedApplication, WhatAHandlerLetsOutIsReportedAndTheProgramGoesOn) {
  auto* app = dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr) << "the tests run under the program's own application object";
  RecordingEnv env;
  app->ReportIn(&env);
  const struct StopReporting {
    GuardedApplication* app;
    ~StopReporting() { app->ReportIn(nullptr); }
  } stopReporting{app};
  struct Row {
    const char* name;
    std::function<void()> fail;
    const char* says;
  };
  const Row rows[] = {
      {"memory runs out building a picture", [] { throw std::bad_alloc(); },
       "メモリが不足しています。"},
      {"a file that cannot be opened", [] { throw formats::FileException("route.dat", "gone"); },
       "route.dat が見つからないか、開くことができません。"},
      {"any other exception", [] { throw std::runtime_error("svg"); },
       "操作を続けられませんでした。svg"},
      {"not even an exception", [] { throw 7; }, "操作を続けられませんでした。"},
  };
  Failing receiver;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    receiver.fail = row.fail;
    const size_t before = env.Messages().size();
    QEvent sent(QEvent::User);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&receiver, &sent));
    ASSERT_EQ(env.Messages().size(), before + 1);
    EXPECT_EQ(env.Messages().back().text, row.says);
    // From the loop itself: a posted event and a timer's.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTimer::singleShot(0, &receiver, row.fail);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(env.Messages().size(), before + 3);
    EXPECT_EQ(env.Messages().back().text, row.says);
  }
  receiver.fail = [] {};
  QEvent fine(QEvent::User);
  QCoreApplication::sendEvent(&receiver, &fine);
  EXPECT_EQ(env.Messages().size(), 3 * std::size(rows)) << "a handler that ends well is not told";
}

// Before the run's environment is made and after it is gone, there is nowhere to show a box: the
// failure is said on standard error and the program goes on all the same.
TEST(GuardedApplication, WithoutAnEnvironmentAFailureGoesToStandardError) {
  ASSERT_NE(dynamic_cast<GuardedApplication*>(QCoreApplication::instance()), nullptr);
  Failing receiver;
  receiver.fail = [] { throw std::runtime_error("svg"); };
  ::testing::internal::CaptureStderr();
  QEvent sent(QEvent::User);
  EXPECT_NO_THROW(QCoreApplication::sendEvent(&receiver, &sent));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("kestrane: a handler failed"),
            std::string::npos);
}

}  // namespace
}  // namespace platform
