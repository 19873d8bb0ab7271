// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/command_target.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "formats/text_file.h"
#include "platform/framework/env.h"
#include "platform/framework/program_env_test.h"

namespace platform {
namespace {

// A target whose table names some commands and records which ran.
class Target : public CommandTarget {
 public:
  // Each handler logs its target's name and id, as in "view:1", so the log shows who ran. Only id
  // 7 gets an update handler, which sets the check; the other ids pass an empty one. The log is
  // borrowed and must outlive the target.
  Target(std::string name, std::vector<int> ids, std::vector<std::string>* log) {
    for (int id : ids)
      AddCommand(
          id, [name, id, log] { log->push_back(name + ":" + std::to_string(id)); },
          id == 7 ? std::function<void(CommandUI&)>([](CommandUI& ui) { ui.SetCheck(); })
                  : std::function<void(CommandUI&)>());
  }
};

TEST(CommandRoute, FirstTargetThatNamesTheCommandHandlesIt) {
  std::vector<std::string> log;
  // The tables overlap on purpose: 1 is in view and app, 2 in doc and frame, 3 in frame and app.
  // The expected handler is the earlier one in the route, and 5 is in no table.
  Target view("view", {1, 7}, &log), doc("doc", {2}, &log), frame("frame", {2, 3}, &log),
      app("app", {1, 3, 4}, &log);
  (void)doc;
  RecordingEnv env;
  CommandRoute route;
  route.SetTargets({&view, &doc, &frame, &app});
  struct Row {
    int id;
    bool routed;
    const char* handledBy;
  } rows[] = {{1, true, "view:1"},
              {2, true, "doc:2"},
              {3, true, "frame:3"},
              {4, true, "app:4"},
              {5, false, nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    log.clear();
    EXPECT_EQ(route.Route(env, row.id), row.routed);
    // Comparing the whole log also proves that no later target ran the same command.
    if (row.handledBy)
      EXPECT_EQ(log, std::vector<std::string>{row.handledBy});
    else
      EXPECT_TRUE(log.empty());
  }
}

TEST(CommandRoute, UpdateChecksThroughTheHandlerAndGreysWhatNobodyHandles) {
  std::vector<std::string> log;
  Target view("view", {1, 7}, &log);
  CommandRoute route;
  route.SetTargets({&view});
  EXPECT_TRUE(route.Update(7).Checked());
  EXPECT_TRUE(route.Update(7).Enabled());
  // Id 1 has no update handler, so it keeps the defaults, enabled and unchecked, while 99 is
  // disabled because no table names it.
  EXPECT_FALSE(route.Update(1).Checked());
  EXPECT_TRUE(route.Update(1).Enabled());
  EXPECT_FALSE(route.Update(99).Enabled());
}

TEST(CommandRoute, AFileThatCannotBeOpenedEndsTheCommandWithTheFrameworksReport) {
  ProgramEnv env;
  // Stays false only if the exception leaves the handler at the file's constructor, before the
  // assignment after it.
  bool after = false;
  struct Thrower : CommandTarget {
    explicit Thrower(bool* after) {
      AddCommand(1, [after] {
        formats::TextFile file("no-such-file.dat", formats::TextFile::Mode::Read);
        *after = true;
      });
    }
  } target(&after);
  CommandRoute route;
  route.SetTargets({&target});
  // Still true: the command was found and its failure has already been reported, so the route does
  // not count it as unhandled.
  EXPECT_TRUE(route.Route(env, 1));
  EXPECT_FALSE(after);
  ASSERT_EQ(env.Messages().size(), 1u);
  EXPECT_EQ(env.Messages()[0].caption, "Tarvik");
  EXPECT_TRUE(env.Messages()[0].text.contains("no-such-file.dat"));
}

// The rows go from the specific to the general: bad_alloc has a text of its own, another standard
// exception has its what() appended, and a thrown int has nothing to append.
TEST(CommandRoute, NoExceptionThatLeavesACommandEndsTheProgram) {
  struct Row {
    const char* name;
    std::function<void()> handler;
    const char* text;
  } rows[] = {
      {"memory", [] { throw std::bad_alloc(); }, "メモリが不足しています。"},
      {"a standard exception", [] { throw std::length_error("basic_string::_M_create"); },
       "操作を続けられませんでした。basic_string::_M_create"},
      {"anything else", [] { throw 42; }, "操作を続けられませんでした。"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new environment for each row keeps the count of messages at one.
    ProgramEnv env;
    struct Thrower : CommandTarget {
      explicit Thrower(std::function<void()> fn) { AddCommand(1, std::move(fn)); }
    } target(row.handler);
    CommandRoute route;
    route.SetTargets({&target});
    EXPECT_TRUE(route.Route(env, 1));
    ASSERT_EQ(env.Messages().size(), 1u);
    EXPECT_EQ(env.Messages()[0].text, row.text);
    EXPECT_EQ(env.Messages()[0].caption, "Tarvik");
  }
}

}  // namespace
}  // namespace platform
