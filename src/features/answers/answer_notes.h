// SPDX-License-Identifier: GPL-3.0-or-later
// Notes in the message pane about the solvers' answers: when a solver this program started has
// ended, what it concluded; when placement or 送信 reads an answer file that the latest run did
// not write (it failed, was ended or still runs), that it is an earlier answer; and when the
// graph file held more than the node table has room for, how much was left out.
#pragma once

#include <QString>

#include "view/view_hooks.h"

class AppContext;
class CTarvikView;

namespace platform {
struct LaunchRecord;
}

namespace features {

class AnswerNotes : public ViewHooks {
 public:
  explicit AnswerNotes(AppContext& context);
  ~AnswerNotes() override;
  AnswerNotes(const AnswerNotes&) = delete;
  AnswerNotes& operator=(const AnswerNotes&) = delete;

  // A started program has ended: for a solver, the message pane says what it concluded.
  void OnProgramEnded(const platform::LaunchRecord& launch);

  void Placing() override;
  void GraphRead(int skippedLines, int unplacedNodes) override;
  void Sent() override;

 private:
  AppContext& context_;
  int subscription_ = 0;
  QString placingNote_;  // the note the placement under way began with
};

}  // namespace features
