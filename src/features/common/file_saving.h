// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file the user asks for, shared by the exports and the figures: the save dialog, the
// note in the message pane or the box that says why not, and the whole-file writes of bytes and
// of a picture as PNG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

class AppContext;

namespace features {

// A kind of file offered by a save dialog: its caption, its name filter and the name offered.
struct SaveFormat {
  const char* caption;
  const char* filter;
  const char* name;
};

// Asks for the file in `format`, writes it with `write` (false with the reason) and says
// where in the message pane, or why not in a message box.
void SaveAsked(AppContext& context, const SaveFormat& format,
               const std::function<bool(const QString& path, QString* error)>& write);

}  // namespace features

// Writes the bytes through a temporary file and a rename; false with the reason otherwise.
bool SaveWhole(const QString& path, const QByteArray& bytes, QString* error);
bool SavePng(const QString& path, const QImage& image, QString* error);
