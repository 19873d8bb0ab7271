// SPDX-License-Identifier: GPL-3.0-or-later
// A window that lists the rows of a report under its summary, for reading beside the main
// window: not modal, so the main window stays usable while it is open, and choosing a row tells
// the owner which one. Filled again in place when a newer report comes.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

struct Report {
  QString title;
  QString summary;
  QStringList headers;
  std::vector<QStringList> rows;
};

class ReportWindow {
 public:
  explicit ReportWindow(QWidget* parent);
  ~ReportWindow();
  ReportWindow(const ReportWindow&) = delete;
  ReportWindow& operator=(const ReportWindow&) = delete;

  // Fills the window; `chosen` gets the index of a row the user selects, -1 when the selection
  // is cleared or the window closed.
  void Fill(const Report& report, std::function<void(int row)> chosen);
  void Show();  // shows and raises it
  void SetTitle(const QString& title);
  QString Title() const;
  bool IsVisible() const;
  // What the window shows, and selecting as the user would.
  QString Summary() const;
  int RowCount() const;
  QStringList Row(int row) const;
  void SelectRow(int row);
  void Close();
  QWidget* Widget() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
