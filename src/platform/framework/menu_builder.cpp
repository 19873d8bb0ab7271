// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/menu_builder.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "platform/framework/command_target.h"
#include "platform/framework/strings.h"
#include "platform/framework/translation.h"

namespace platform {
namespace {

QAction* AddCommand(QWidget* parent, const res::MenuItem& item, const MenuHooks& hooks,
                    std::map<int, QAction*>& actions) {
  auto* action = new QAction(Tr(item.text), parent);
  const int id = item.command;
  action->setData(id);
  QObject::connect(action, &QAction::triggered, parent, [hooks, id, parent] {
    // An item of the bar itself ends its highlight before its command runs: a dialog that the
    // command opens would otherwise leave the item highlighted while it is open.
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) bar->setActiveAction(nullptr);
    if (hooks.onIdle) hooks.onIdle();
    if (hooks.onCommand) hooks.onCommand(id);
  });
  QObject::connect(action, &QAction::hovered, parent, [hooks, id] {
    if (hooks.onPrompt) hooks.onPrompt(CommandPrompt(id));
  });
  actions[id] = action;
  return action;
}

void Fill(QMenu* menu, std::span<const res::MenuItem> items, const MenuHooks& hooks,
          std::map<int, QAction*>& actions) {
  for (const res::MenuItem& item : items) {
    if (!item.children.empty()) {
      QMenu* sub = menu->addMenu(Tr(item.text));
      Fill(sub, item.children, hooks, actions);
      continue;
    }
    menu->addAction(AddCommand(menu, item, hooks, actions));
  }
  // Check marks and greying come from the update handlers, each time the menu opens.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, hooks] {
    if (!hooks.route) return;
    for (QAction* a : menu->actions()) {
      if (a->menu()) continue;
      const CommandUI ui = hooks.route->Update(a->data().toInt());
      a->setEnabled(ui.Enabled());
      a->setCheckable(ui.Checked());
      a->setChecked(ui.Checked());
    }
  });
  QObject::connect(menu, &QMenu::aboutToHide, menu, [hooks] {
    if (hooks.onIdle) hooks.onIdle();
  });
}

QKeySequence KeyFor(const res::Accelerator& a) {
  int key = 0;
  switch (a.key) {
    case res::VirtualKey::N: key = Qt::Key_N; break;
    case res::VirtualKey::O: key = Qt::Key_O; break;
    case res::VirtualKey::S: key = Qt::Key_S; break;
    case res::VirtualKey::Z: key = Qt::Key_Z; break;
    case res::VirtualKey::X: key = Qt::Key_X; break;
    case res::VirtualKey::C: key = Qt::Key_C; break;
    case res::VirtualKey::V: key = Qt::Key_V; break;
    case res::VirtualKey::Back: key = Qt::Key_Backspace; break;
    case res::VirtualKey::Delete: key = Qt::Key_Delete; break;
    case res::VirtualKey::Insert: key = Qt::Key_Insert; break;
    case res::VirtualKey::F6: key = Qt::Key_F6; break;
  }
  if (a.modifiers & res::kCtrl) key |= Qt::CTRL;
  if (a.modifiers & res::kShift) key |= Qt::SHIFT;
  if (a.modifiers & res::kAlt) key |= Qt::ALT;
  return QKeySequence(key);
}

// Qt says when an item is highlighted but not when no item is any more: a menu closed by a
// key, the bar left by the keyboard or by the pointer. After every event that may end a
// highlight, once Qt has dealt with it, the watcher looks whether anything is still
// highlighted, and if nothing is, the idle text comes back.
class HighlightWatcher : public QObject {
 public:
  HighlightWatcher(QMenuBar* bar, std::function<void()> onIdle)
      : QObject(bar), bar_(bar), onIdle_(std::move(onIdle)) {
    bar->installEventFilter(this);
    for (QMenu* menu : bar->findChildren<QMenu*>()) menu->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Leave:
      case QEvent::Hide:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::FocusOut:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        QMetaObject::invokeMethod(
            this, [this] { Check(); }, Qt::QueuedConnection);
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool AnythingHighlighted() const {
    if (bar_->activeAction()) return true;
    for (QMenu* menu : bar_->findChildren<QMenu*>())
      if (menu->isVisible() && menu->activeAction()) return true;
    return false;
  }
  void Check() {
    if (!AnythingHighlighted() && onIdle_) onIdle_();
  }

  QMenuBar* bar_;
  std::function<void()> onIdle_;
};

}  // namespace

std::map<int, QAction*> BuildMenuBar(QMenuBar* bar, std::span<const res::MenuItem> items,
                                     const MenuHooks& hooks) {
  std::map<int, QAction*> actions;
  for (const res::MenuItem& item : items) {
    if (!item.children.empty()) {
      QMenu* menu = bar->addMenu(Tr(item.text));
      Fill(menu, item.children, hooks, actions);
      QObject::connect(menu->menuAction(), &QAction::hovered, bar, [hooks] {
        if (hooks.onPrompt) hooks.onPrompt(QString());
      });
    } else {
      bar->addAction(AddCommand(bar, item, hooks, actions));
    }
  }
  new HighlightWatcher(bar, hooks.onIdle);
  return actions;
}

void InstallAccelerators(QWidget* window, std::span<const res::Accelerator> table,
                         std::function<void(int command)> onCommand) {
  for (const res::Accelerator& a : table) {
    auto* shortcut = new QShortcut(KeyFor(a), window);
    shortcut->setContext(Qt::WindowShortcut);
    const int id = a.command;
    QObject::connect(shortcut, &QShortcut::activated, window, [onCommand, id] { onCommand(id); });
  }
}

}  // namespace platform
