// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/dialog.h"

#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/framework/control_factory.h"
#include "platform/framework/control_state.h"
#include "platform/framework/dialog_units.h"
#include "platform/framework/env.h"
#include "platform/framework/message_box.h"
#include "platform/framework/translation.h"
#include "platform/framework/window.h"

namespace platform {

using res::ControlKind;

// The Qt window of a dialog: Enter sends the dialog's OK unless a push button has the
// focus, Escape and the close box cancel.
class DialogWindow : public QDialog {
 public:
  DialogWindow(Dialog* owner, QWidget* parent) : QDialog(parent), owner_(owner) {}
  // Escape and the close box both arrive here. QDialog::reject is not called, so the window closes
  // only if OnCancel leads to EndDialog; an override that does not call it keeps the dialog open.
  void reject() override {
    RunHandler(owner_->env_, [this] { owner_->OnCancel(); });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      QWidget* focus = focusWidget();
      if (auto* button = qobject_cast<QPushButton*>(focus)) {
        button->click();
      } else if (qobject_cast<QPlainTextEdit*>(focus)) {
        // A multi-line edit that wants Return keeps the key, read-only or not.
        event->accept();
      } else {
        owner_->PressEnter();
      }
      // Returning here keeps out QDialog's own Enter handling, which would click the default
      // button.
      return;
    }
    QDialog::keyPressEvent(event);
  }

 private:
  Dialog* owner_;
};

// An id with no template leaves template_ null; Create then returns false, DoModal returns -1 and
// Caption is empty.
Dialog::Dialog(Env& env, int templateId)
    : env_(env), templateId_(templateId), template_(res::FindDialogTemplate(templateId)) {
  ConnectEvents();
}

// Only the address of tmpl is kept, and each ControlState points into its controls, so the
// template must outlive the dialog.
Dialog::Dialog(Env& env, const res::DialogTemplate& tmpl)
    : env_(env), templateId_(tmpl.id), template_(&tmpl) {
  ConnectEvents();
}

// The widgets' connections refer to events_ itself and these lambdas hold this, which works
// because a Dialog can be neither copied nor moved.
void Dialog::ConnectEvents() {
  events_.clicked = [this](int id) { SendClicked(id); };
  events_.scrolled = [this](int id) { SendHScroll(id); };
}

Dialog::~Dialog() { Destroy(); }

QDialog* Dialog::Widget() const { return window_.get(); }

QString Dialog::Caption() const { return template_ ? Tr(template_->caption) : QString(); }

int Dialog::DoModal() {
  if (!Create()) return -1;
  env_.RunModal(*this);
  const int result = result_;
  Destroy();
  return result;
}

bool Dialog::Create() {
  if (!template_) return false;
  // Drops the window and controls of an earlier Create, so the dialog can be built again.
  Destroy();
  Build();
  // Both are set before OnInitDialog runs, so an EndDialog call made there is not overwritten.
  running_ = true;
  result_ = -1;
  bool focusFirst = true;
  RunHandler(env_, [&] { focusFirst = OnInitDialog(); });
  // Takes the first enabled control in template order that accepts Tab focus. When OnInitDialog
  // returns false, the focus is left as it is.
  if (focusFirst) {
    for (auto& c : controls_)
      if (c->widget->isEnabled() && c->widget->focusPolicy() & Qt::TabFocus) {
        c->widget->setFocus();
        break;
      }
  }
  return true;
}

void Dialog::Build() {
  QWidget* owner = nullptr;
  if (Window* main = env_.MainWindow()) owner = main->Widget();
  window_ = std::make_unique<DialogWindow>(this, owner);
  window_->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  window_->setWindowTitle(Caption());
  window_->setModal(true);
  const QFont font = DialogFont(template_->fontFace, template_->pointSize);
  window_->setFont(font);
  const BaseUnits base = DialogBaseUnits(font);
  window_->setFixedSize(
      DialogUnitsToPixels(base, 0, 0, template_->width, template_->height).size());

  // Groups are numbered by counting controls with the group style, and controls before the first
  // such one get 0. If the first and third of four radio buttons carry the style, the buttons get
  // groups 1, 1, 2 and 2.
  int group = 0;
  QButtonGroup* radios = nullptr;
  for (const res::ControlTemplate& t : template_->controls) {
    auto state = std::make_unique<ControlState>();
    state->tmpl = &t;
    if (t.style & res::kGroup) {
      ++group;
      radios = nullptr;
    }
    state->group = group;
    // The trackbar's slot keeps the address of *state. It lives on the heap, so moving the
    // unique_ptr into controls_ and growing that vector leave the address valid.
    QWidget* w = CreateControlWidget(t, *state, window_.get(), base, radios, events_);
    w->setGeometry(DialogUnitsToPixels(base, t.x, t.y, t.width, t.height));
    // Icons are 32 by 32 pixels whatever size the template gives, matching the pixmap made by the
    // factory.
    if (t.kind == ControlKind::Icon) w->resize(32, 32);
    // The stand-in font is not as narrow as the original everywhere: a label that would be
    // cut off grows to the right instead, so every text is shown whole.
    if (t.kind == ControlKind::Static || t.kind == ControlKind::RadioButton ||
        t.kind == ControlKind::CheckBox) {
      if (const int natural = w->sizeHint().width(); natural > w->width())
        w->resize(natural, w->height());
    }
    if (t.style & res::kDisabled) w->setEnabled(false);
    const bool tabStop = t.style & res::kTabStop;
    // Such an edit can still be clicked into, but Tab and the initial focus search in Create pass
    // over it.
    if (t.kind == ControlKind::Edit && !tabStop) w->setFocusPolicy(Qt::ClickFocus);
    if (t.kind == ControlKind::Static || t.kind == ControlKind::Icon)
      w->setFocusPolicy(Qt::NoFocus);
    state->widget = w;
    controls_.push_back(std::move(state));
  }
  // Group boxes are drawn behind the controls they frame.
  for (auto& c : controls_)
    if (c->tmpl->kind == ControlKind::GroupBox) c->widget->lower();
  // Shown and hidden once off the screen, so that the controls are laid out as shown: a window
  // mapped and withdrawn at once races a window manager, which may then never map it again.
  window_->setAttribute(Qt::WA_DontShowOnScreen);
  window_->show();
  window_->hide();
  window_->setAttribute(Qt::WA_DontShowOnScreen, false);
}

// The widgets are children of window_ and go with it, while the states go with controls_. Control
// handles taken earlier, including those bound by DDX_Control, must not be used after this.
void Dialog::Destroy() {
  running_ = false;
  controls_.clear();
  window_.reset();
}

// The result is stored even when the window is not shown, so a dialog built by Create alone can be
// ended and queried. done() is needed only for a visible window.
void Dialog::EndDialog(int result) {
  result_ = result;
  running_ = false;
  if (window_ && window_->isVisible()) window_->done(result);
}

bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void Dialog::DoDataExchange(DataExchange&) {}

// Reads the controls while they still exist, then ends the dialog; OnCancel skips the reading.
void Dialog::OnOK() {
  if (UpdateData(true)) EndDialog(kIdOk);
}

void Dialog::OnCancel() { EndDialog(kIdCancel); }

bool Dialog::UpdateData(bool saveAndValidate) {
  DataExchange dx(this, saveAndValidate);
  DoDataExchange(dx);
  return true;
}

// A second handler for the same id replaces the first.
void Dialog::OnClicked(int id, std::function<void()> handler) { clicked_[id] = std::move(handler); }
void Dialog::OnHScroll(std::function<void(int)> handler) { hscroll_ = std::move(handler); }

// A registered handler comes first, even for the OK and Cancel ids, and then replaces OnOK or
// OnCancel for that click. A click on an id with neither does nothing.
void Dialog::SendClicked(int id) {
  if (auto it = clicked_.find(id); it != clicked_.end()) {
    RunHandler(env_, it->second);
  } else if (id == kIdOk) {
    RunHandler(env_, [this] { OnOK(); });
  } else if (id == kIdCancel) {
    RunHandler(env_, [this] { OnCancel(); });
  }
}

void Dialog::SendHScroll(int id) {
  if (hscroll_) RunHandler(env_, [&] { hscroll_(id); });
}

// Searches in template order, so when several controls share an id, only the first can be reached
// by it.
ControlState* Dialog::Find(int id) {
  for (auto& c : controls_)
    if (c->tmpl->id == id) return c.get();
  return nullptr;
}

Control Dialog::GetDlgItem(int id) { return Control(Find(id)); }

std::vector<Control> Dialog::Controls() {
  std::vector<Control> all;
  for (auto& c : controls_) all.emplace_back(c.get());
  return all;
}

// Picks radio buttons by group number in template order, which makes the position in the result
// the index that DDX_Radio uses. The result is empty when firstId is not found.
std::vector<ControlState*> Dialog::RadioGroup(int firstId) {
  std::vector<ControlState*> group;
  ControlState* first = Find(firstId);
  if (!first) return group;
  for (auto& c : controls_)
    if (c->group == first->group && c->tmpl->kind == ControlKind::RadioButton)
      group.push_back(c.get());
  return group;
}

bool Dialog::Click(int id) {
  ControlState* c = Find(id);
  if (!c || !c->widget->isEnabled()) return false;
  auto* button = qobject_cast<QAbstractButton*>(c->widget);
  if (!button) return false;
  button->click();
  return true;
}

bool Dialog::MoveSlider(int id, int pos) {
  ControlState* c = Find(id);
  if (!c || c->tmpl->kind != ControlKind::Trackbar || !c->widget->isEnabled()) return false;
  Control(c).SetPos(pos);
  // SetPos mirrors with the slider's slot muted, so the scroll is sent by hand: once per call,
  // even if the position did not change.
  SendHScroll(id);
  return true;
}

bool Dialog::TypeText(int id, const QString& text) {
  ControlState* c = Find(id);
  if (!c || c->tmpl->kind != ControlKind::Edit || !c->widget->isEnabled()) return false;
  // Read-only edits refuse the text, as they would refuse typing, and the call returns false.
  if (auto* line = qobject_cast<QLineEdit*>(c->widget); line && !line->isReadOnly()) {
    line->setText(text);
    return true;
  }
  if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget); edit && !edit->isReadOnly()) {
    edit->setPlainText(text);
    return true;
  }
  return false;
}

// Goes straight to OnOK, so a handler registered with OnClicked for the OK id does not run, unlike
// on a click of that button.
void Dialog::PressEnter() {
  RunHandler(env_, [this] { OnOK(); });
}

void Dialog::PressEscape() {
  RunHandler(env_, [this] { OnCancel(); });
}

}  // namespace platform
