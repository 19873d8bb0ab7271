// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/os/profile.h"
#include "res/resource_files.h"

namespace platform {
namespace {

// The translators of ours in force are children of the application object, which owns them and
// finds them again by this name.
constexpr const char* kTranslatorName = "kestrane-translator";

// The program's own translation is compiled in (res::kTranslationFile); Qt's come with Qt.
constexpr const char* kQtTranslations[] = {"qtbase_%1"};

}  // namespace

std::optional<Language> ParseLanguage(const QString& name) {
  // Each cut keeps what stands before a separator: "en_GB.UTF-8" becomes "en_GB" and then "en",
  // and "ja-JP" becomes "ja".
  const QString code = name.trimmed().section('.', 0, 0).section('_', 0, 0).section('-', 0, 0);
  if (code.compare("ja", Qt::CaseInsensitive) == 0) return Language::Japanese;
  if (code.compare("en", Qt::CaseInsensitive) == 0) return Language::English;
  return std::nullopt;
}

QString LanguageName(Language language) { return language == Language::English ? "en" : "ja"; }

LanguageChoice ChooseLanguage(const LanguageSources& sources) {
  LanguageChoice choice;
  const std::pair<QString, QString> ordered[] = {
      {sources.commandLine, "--lang"},
      {sources.environment, kLanguageVariable},
      {sources.profile, QString("%1/%2").arg(kLanguageSection, kLanguageKey)},
  };
  for (const auto& [value, where] : ordered) {
    // A blank value counts as not set, so it is passed over without a warning.
    if (value.trimmed().isEmpty()) continue;
    if (const std::optional<Language> l = ParseLanguage(value)) {
      choice.language = *l;
      return choice;
    }
    // Only the first bad value is reported, and the search goes on: with "fr" in the environment
    // and "en" in the profile, the result is English with a warning about "fr".
    if (choice.warning.isEmpty())
      choice.warning =
          QString("%1=%2 names no language (ja or en); it is passed over").arg(where, value);
  }
  return choice;
}

LanguageSources CurrentLanguageSources(const QString& commandLine) {
  return {commandLine, qEnvironmentVariable(kLanguageVariable),
          GetProfileString(kLanguageSection, kLanguageKey)};
}

bool InstallLanguage(Language language) {
  // The application object must exist by now: its children are searched, and it becomes the parent
  // of the new translators.
  QCoreApplication* app = QCoreApplication::instance();
  // The list is a copy of the child pointers, so deleting a child inside the loop does not disturb
  // it.
  for (QTranslator* t :
       app->findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
  const QString name = LanguageName(language);
  bool complete = true;
  auto load = [&](const QString& file, const QString& folder) {
    auto t = std::make_unique<QTranslator>();
    // On failure the unique_ptr frees the translator, which was never installed.
    if (!t->load(file, folder)) return false;
    t->setObjectName(kTranslatorName);
    QCoreApplication::installTranslator(t.get());
    // Ownership passes to the application here, and the object name set above lets the next call
    // find and replace this translator.
    t.release()->setParent(app);
    return true;
  };
  // Japanese is the program's own language: only Qt's texts need translating then.
  if (language != Language::Japanese)
    complete = load(QString(res::kTranslationFile).arg(name), QString()) && complete;
  // These results are not counted: the return value depends on the program's own file alone, so it
  // is true for Japanese.
  for (const char* qt : kQtTranslations)
    load(QString(qt).arg(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return complete;
}

QString Tr(const char* sourceUtf8) {
  if (!sourceUtf8) return {};
  return QCoreApplication::translate(kTranslationContext, sourceUtf8);
}

QString Tr(const QString& source) {
  if (source.isEmpty()) return source;
  // The temporary bytes live until the call returns, and the result is a string of its own.
  return Tr(source.toUtf8().constData());
}

}  // namespace platform
