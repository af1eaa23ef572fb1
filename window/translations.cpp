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

QString InstallTranslations(QCoreApplication &app, const QString &folder)
{
    // Owned by the application, so that they live as long as it does.
    auto *own = new QTranslator(&app);
    auto *qtOwn = new QTranslator(&app);
    const QLocale desktop;
    if (qtOwn->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtOwn);
    if (!own->load(desktop, QStringLiteral("sunrise-sunset"), QStringLiteral("_"), folder))
        return {};
    QCoreApplication::installTranslator(own);
    // The direction of the language the window's texts are in, not of the
    // desktop's first choice, which may be a language the program lacks.
    if (qobject_cast<QGuiApplication *>(&app))
        QGuiApplication::setLayoutDirection(QLocale(own->language()).textDirection());
    return own->language();
}
