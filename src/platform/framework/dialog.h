// SPDX-License-Identifier: GPL-3.0-or-later
// Modal dialogs built from a dialog template: every control at its place in dialog units, in
// the dialog font, found by id. Derived classes override the hooks (OnInitDialog,
// DoDataExchange, OnOK, OnCancel) and a message map of click and scroll handlers. What a
// person can do to a dialog (click, move a slider, type, Enter, Escape) is also offered as
// functions, for script mode and tests.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/framework/control.h"
#include "platform/framework/control_factory.h"
#include "res/resources.h"

class QDialog;

namespace platform {

class Dialog;
class DialogWindow;
class Env;

using res::kIdCancel;  // the dialog results, defined with the other resource ids
using res::kIdOk;

class DataExchange {
 public:
  DataExchange(Dialog* dialog, bool save) : dialog_(dialog), m_bSaveAndValidate(save) {}
  Dialog* DialogObject() const { return dialog_; }

 private:
  Dialog* dialog_;

 public:
  const bool m_bSaveAndValidate;
};

void DDX_Control(DataExchange& dx, int id, Control& control);
void DDX_Text(DataExchange& dx, int id, QString& value);
// The index of the checked button of the group that begins at firstId; -1 for none.
void DDX_Radio(DataExchange& dx, int firstId, int& index);
void DDX_Check(DataExchange& dx, int id, int& value);

class Dialog {
 public:
  // The dialog opens over `env`'s main window, runs its modal loop there and reports there what
  // its handlers let out.
  Dialog(Env& env, int templateId);
  // A template that is not among the program's resources (tools and tests).
  Dialog(Env& env, const res::DialogTemplate& tmpl);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Builds the window, runs it modally and destroys it; the end code (1 OK, 2 Cancel), or -1
  // when the dialog could not be created.
  int DoModal();
  // Builds the window and runs OnInitDialog without a modal loop.
  bool Create();
  void EndDialog(int result);
  bool IsRunning() const { return running_; }
  int Result() const { return result_; }

  bool UpdateData(bool saveAndValidate = true);
  Control GetDlgItem(int id);
  int TemplateId() const { return templateId_; }
  // The environment the dialog runs in.
  Env& Environment() const { return env_; }
  const res::DialogTemplate* Template() const { return template_; }
  QDialog* Widget() const;
  QString Caption() const;
  // Controls in template order (for the dump).
  std::vector<Control> Controls();

  // What a person can do. Each returns false when the control is missing or refuses (it is
  // disabled, or not of that kind).
  bool Click(int id);
  bool MoveSlider(int id, int pos);
  bool TypeText(int id, const QString& text);
  void PressEnter();
  void PressEscape();

 protected:
  virtual bool OnInitDialog();
  virtual void DoDataExchange(DataExchange& dx);
  virtual void OnOK();
  virtual void OnCancel();

  // Message map entries.
  void OnClicked(int id, std::function<void()> handler);
  void OnHScroll(std::function<void(int id)> handler);

 private:
  friend class DialogWindow;
  friend void DDX_Radio(DataExchange&, int, int&);
  void Build();
  void ConnectEvents();
  void Destroy();
  void SendClicked(int id);
  void SendHScroll(int id);
  ControlState* Find(int id);
  std::vector<ControlState*> RadioGroup(int firstId);

  Env& env_;
  int templateId_;
  const res::DialogTemplate* template_;
  std::unique_ptr<DialogWindow> window_;
  std::vector<std::unique_ptr<ControlState>> controls_;
  std::map<int, std::function<void()>> clicked_;
  std::function<void(int)> hscroll_;
  ControlEvents events_;
  bool running_ = false;
  int result_ = -1;
};

}  // namespace platform
