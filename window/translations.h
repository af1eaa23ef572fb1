// The translations the program loads at start: its own sentences and
// captions in the desktop's language where that language ships, and Qt's
// own texts (a message box's buttons, key names) on every desktop.
#pragma once

#include <QString>

class QObject;

// The folder of the program's .qm files: its build tree's translations/,
// else PREFIX/share/sunrise-sunset/translations, else the configured one.
QString TranslationsFolder();

// Installs, for the languages the desktop asks for (QLocale's UI
// languages, LANGUAGE first), the program's translation from `folder`
// where one is there, and Qt's own from Qt's translations folder whether
// or not the program has that language. The window is then laid out right
// to left where the program's language is written so, else left to right.
// The translations are children of `owner` and go with it. Returns the
// language of the program's translation ("de", "pt_BR"), "" where none was
// loaded.
QString InstallTranslations(QObject &owner, const QString &folder);
