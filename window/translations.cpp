#include "translations.h"

#include "data_files.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString TranslationsFolder()
{
    return QString::fromStdString(
            DataFiles::Find("translations", "translations", SUNRISE_TRANSLATIONS));
}

QString InstallTranslations(QObject &owner, const QString &folder)
{
    auto *own = new QTranslator(&owner);
    auto *qtOwn = new QTranslator(&owner);
    const QLocale desktop;
    if (qtOwn->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtOwn);
    const bool loaded
            = own->load(desktop, QStringLiteral("sunrise-sunset"), QStringLiteral("_"), folder);
    if (loaded)
        QCoreApplication::installTranslator(own);
    // The direction of the language the window's texts are in, English where
    // the program lacks the desktop's (Qt's own translation would set that
    // language's direction).
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(loaded ? QLocale(own->language()).textDirection()
                                                   : Qt::LeftToRight);
    return loaded ? own->language() : QString();
}
