/*
 * Keeps one Qt translator installed between calls and swaps it when another locale loads.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool LoadQtTranslations(const QLocale& locale) {
  static QTranslator* installed = nullptr;
  auto translator = std::make_unique<QTranslator>();
  // Loading comes before the old translator is removed, so a failure leaves that one in force.
  if (!translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  installed = translator.release();
  QCoreApplication::installTranslator(installed);
  return true;
}

}  // namespace platform
