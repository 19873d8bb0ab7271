// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/report_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/framework/translation.h"

namespace platform {

class ReportWindow::Impl {
 public:
  explicit Impl(QWidget* parent) : dialog(parent) {
    dialog.setModal(false);
    dialog.resize(720, 360);
    summary.setWordWrap(true);
    summary.setTextInteractionFlags(Qt::TextSelectableByMouse);
    list.setRootIsDecorated(false);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setAllColumnsShowFocus(true);
    list.setWordWrap(true);
    list.header()->setStretchLastSection(true);
    buttons.setStandardButtons(QDialogButtonBox::Close);
    buttons.button(QDialogButtonBox::Close)->setText(Tr("閉じる"));
    QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Closed, it shows no row any more: what a chosen row put on view goes with it.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [this] {
      list.clearSelection();
      if (chosen) chosen(-1);
      // Without a window manager the keyboard would stay with the root window once this one
      // has gone: it goes back to the window the report was read beside, as after a modal one.
      if (QWidget* owner = dialog.parentWidget(); owner && owner->window()->isVisible())
        owner->window()->activateWindow();
    });
    QObject::connect(&list, &QTreeWidget::itemSelectionChanged, &dialog, [this] {
      const QList<QTreeWidgetItem*> items = list.selectedItems();
      if (chosen) chosen(items.isEmpty() ? -1 : list.indexOfTopLevelItem(items.front()));
    });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(&summary);
    layout->addWidget(&list, 1);
    layout->addWidget(&buttons);
  }
  ~Impl() {
    // The widgets above are members: take them out of the layout before they go.
    delete dialog.layout();
  }

  QDialog dialog;
  QLabel summary;
  QTreeWidget list;
  QDialogButtonBox buttons;
  std::function<void(int)> chosen;
};

ReportWindow::ReportWindow(QWidget* parent) : impl_(std::make_unique<Impl>(parent)) {}
ReportWindow::~ReportWindow() = default;

void ReportWindow::SetTitle(const QString& title) { impl_->dialog.setWindowTitle(title); }

QString ReportWindow::Title() const { return impl_->dialog.windowTitle(); }

void ReportWindow::Fill(const Report& report, std::function<void(int row)> chosen) {
  impl_->chosen = nullptr;  // filling is no choice of the user's
  impl_->dialog.setWindowTitle(report.title);
  impl_->summary.setText(report.summary);
  impl_->list.clear();
  impl_->list.setColumnCount(static_cast<int>(report.headers.size()));
  impl_->list.setHeaderLabels(report.headers);
  for (const QStringList& row : report.rows) new QTreeWidgetItem(&impl_->list, row);
  for (int c = 0; c + 1 < report.headers.size(); ++c) impl_->list.resizeColumnToContents(c);
  impl_->list.setVisible(!report.rows.empty());
  impl_->chosen = std::move(chosen);
}

void ReportWindow::Show() {
  impl_->dialog.show();
  impl_->dialog.raise();
  impl_->dialog.activateWindow();
}

bool ReportWindow::IsVisible() const { return impl_->dialog.isVisible(); }
QString ReportWindow::Summary() const { return impl_->summary.text(); }
int ReportWindow::RowCount() const { return impl_->list.topLevelItemCount(); }

QStringList ReportWindow::Row(int row) const {
  QStringList cells;
  if (const QTreeWidgetItem* item = impl_->list.topLevelItem(row))
    for (int c = 0; c < item->columnCount(); ++c) cells << item->text(c);
  return cells;
}

void ReportWindow::SelectRow(int row) {
  if (QTreeWidgetItem* item = impl_->list.topLevelItem(row))
    impl_->list.setCurrentItem(item);
  else
    impl_->list.clearSelection();
}

void ReportWindow::Close() { impl_->dialog.reject(); }

QWidget* ReportWindow::Widget() const { return &impl_->dialog; }

}  // namespace platform
