// Qt's own texts (the file dialog's "Look in", the buttons' "Open" and "Cancel") in the
// language of the program's interface, from the translations Qt ships.
#pragma once

#include <QLocale>

namespace platform {

// Installs Qt's translations for `locale` into the running application, replacing the ones
// installed before; false when Qt has none for it (Qt's texts then stay in English).
bool LoadQtTranslations(const QLocale& locale);

}  // namespace platform
