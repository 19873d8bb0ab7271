// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts. The texts of the resource tables and of the program's
// messages are Japanese; with English chosen, Qt's translation system turns each of them into
// its English form where it becomes a widget or a message, and Qt's own dialogs follow the
// same choice. The choice comes from the command line (--lang), else the environment
// (KESTRANE_LANG), else the profile (Settings/Language); without one it is Japanese, whatever
// the locale.
#pragma once

#include <QString>
#include <optional>

namespace platform {

enum class Language { Japanese, English };

inline constexpr const char* kLanguageVariable = "KESTRANE_LANG";
inline constexpr const char* kLanguageSection = "Settings";
inline constexpr const char* kLanguageKey = "Language";
// The context of the program's texts in the translation files.
inline constexpr const char* kTranslationContext = "Kestrane";

// "ja" or "en" (a region or encoding after it, as in "en_GB.UTF-8", is allowed); nothing for
// any other text.
std::optional<Language> ParseLanguage(const QString& name);
QString LanguageName(Language language);

// Where a choice may come from, most important first; an empty one is no choice.
struct LanguageSources {
  QString commandLine;
  QString environment;
  QString profile;
};
struct LanguageChoice {
  Language language = Language::Japanese;
  QString warning;  // set when an environment or profile value named no language
};
LanguageChoice ChooseLanguage(const LanguageSources& sources);
// The sources of this process: the given command-line value, the variable and the profile.
LanguageSources CurrentLanguageSources(const QString& commandLine);

// Loads the program's translation and Qt's own into the running application, which owns them,
// replacing those of an earlier call. False when a translation that the language needs is
// missing.
bool InstallLanguage(Language language);

// The text as the user sees it in the chosen language: the translation of a Japanese source
// text, or the text itself when it has none (numbers, names, English already).
QString Tr(const char* sourceUtf8);
QString Tr(const QString& source);

}  // namespace platform
