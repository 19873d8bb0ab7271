// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/control_factory.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "platform/framework/icons.h"
#include "platform/framework/translation.h"

namespace platform {

using res::ControlKind;

// Turns one template control into the matching Qt widget, a child of the dialog window, with its
// look chosen by kind and style bits. Clicks and slider moves go to the dialog through `events`,
// which the connections hold by reference together with a copy of the control's id; a trackbar's
// connection also holds the address of `state`. `radios` is carried from call to call, so
// successive radio buttons join one group until the caller sets it to null. Geometry, enabling and
// storing the widget in the state are left to the caller.
QWidget* CreateControlWidget(const res::ControlTemplate& t, ControlState& state, QWidget* parent,
                             const BaseUnits& base, QButtonGroup*& radios,
                             const ControlEvents& events) {
  // An icon's text is its resource id; every other text is shown in the chosen language.
  const QString text =
      t.kind == ControlKind::Icon ? QString::fromUtf8(t.text ? t.text : "") : Tr(t.text);
  QWidget* w = nullptr;
  switch (t.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
      auto* b = new QPushButton(text, parent);
      // Push buttons in a QDialog are auto-default, and a focused one takes over the default role.
      // Turning this off leaves the role to the DefPushButton.
      b->setAutoDefault(false);
      b->setDefault(t.kind == ControlKind::DefPushButton);
      // A flat button keeps a plain one-pixel frame, so it still reads as a button.
      if (t.style & res::kFlat)
        b->setStyleSheet(
            "QPushButton { border: 1px solid palette(shadow); background: palette(button);"
            " padding: 0 4px; } QPushButton:pressed { background: palette(mid); }"
            " QPushButton:focus { border: 1px dotted palette(shadow); }");
      const int id = t.id;
      // With parent as the context object, the connection ends when the dialog window is
      // destroyed.
      QObject::connect(b, &QPushButton::clicked, parent, [&events, id] { events.clicked(id); });
      w = b;
      break;
    }
    case ControlKind::RadioButton: {
      auto* b = new QRadioButton(text, parent);
      // Dialog::Build sets this to null at each control with the group style, so the first radio
      // button after that opens a new exclusive group.
      if (!radios) {
        radios = new QButtonGroup(parent);
        radios->setExclusive(true);
      }
      radios->addButton(b);
      // DDX_Radio reaches the button group through the state to lift its exclusivity for a moment.
      state.radios = radios;
      const int id = t.id;
      // clicked is emitted for a user's press or click(), not for setChecked, so loading values
      // into the dialog runs no click handlers.
      QObject::connect(b, &QRadioButton::clicked, parent, [&events, id] { events.clicked(id); });
      w = b;
      break;
    }
    case ControlKind::CheckBox: {
      auto* b = new QCheckBox(text, parent);
      const int id = t.id;
      QObject::connect(b, &QCheckBox::clicked, parent, [&events, id] { events.clicked(id); });
      w = b;
      break;
    }
    case ControlKind::Edit:
      // The vertical scroll style alone decides between a multi-line and a single-line edit.
      if (t.style & res::kVScroll) {
        auto* e = new QPlainTextEdit(parent);
        e->setReadOnly(t.style & res::kReadOnly);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Without this, Tab would type a tab character and keep the focus in the edit.
        e->setTabChangesFocus(true);
        w = e;
      } else {
        auto* e = new QLineEdit(parent);
        e->setReadOnly(t.style & res::kReadOnly);
        e->setFrame(t.style & res::kBorder);
        if (t.style & res::kRightAlign) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w = e;
      }
      break;
    case ControlKind::Static: {
      auto* l = new QLabel(text, parent);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      // By default QLabel guesses whether its text is rich text; this shows markup characters
      // literally.
      l->setTextFormat(Qt::PlainText);
      w = l;
      break;
    }
    case ControlKind::GroupBox: {
      auto* g = new QGroupBox(text, parent);
      // As a group box frame is drawn: its top edge through the middle of the title.
      const int half = QFontMetrics(parent->font()).height() / 2;
      // %1 is half the font height and %2 the horizontal base unit: a font 13 pixels high gives a
      // top margin of 6.
      g->setStyleSheet(QString("QGroupBox { border: 1px solid palette(mid); margin-top: %1px; }"
                               "QGroupBox::title { subcontrol-origin: margin; left: %2px;"
                               " padding: 0 2px; }")
                           .arg(half)
                           .arg(base.x));
      // The box is a sibling of the controls it frames, not their parent, so it lets the mouse
      // through and takes no focus.
      g->setAttribute(Qt::WA_TransparentForMouseEvents);
      g->setFocusPolicy(Qt::NoFocus);
      w = g;
      break;
    }
    case ControlKind::Trackbar: {
      auto* s = new QSlider(Qt::Horizontal, parent);
      s->setTickPosition(QSlider::NoTicks);
      ControlState* raw = &state;
      const int id = t.id;
      QObject::connect(s, &QSlider::valueChanged, parent, [&events, raw, id](int value) {
        // A change made by MirrorSlider comes from the state itself, so it is neither copied back
        // nor reported as a scroll.
        if (raw->settingSlider) return;
        raw->pos = value;
        events.scrolled(id);
      });
      w = s;
      break;
    }
    case ControlKind::Icon: {
      auto* l = new QLabel(parent);
      // toInt gives 0 for text that is not a number, so LoadIcon is then asked for icon 0.
      l->setPixmap(LoadIcon(text.toInt()).pixmap(32, 32));
      w = l;
      break;
    }
  }
  return w;
}

}  // namespace platform
