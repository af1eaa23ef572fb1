#include "zone_hint.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace {

// English month names whatever the desktop's language, like the rest of the window.
const char *const kMonths[]
        = { "January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December" };

// Seconds east of UT as "UT+2", "UT-3:30", "UT+5:45", "UT+0".
QString OffsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    QString text
            = QStringLiteral("UT") + (seconds < 0 ? u'-' : u'+') + QString::number(minutes / 60);
    if (minutes % 60 != 0)
        text += u':' + QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

} // namespace

QString ZoneHint(const QTimeZone &zone, double dayNumber)
{
    const QByteArray id = zone.id();
    if (!zone.isValid() || id.isEmpty() || !std::isfinite(dayNumber))
        return {};
    // Day numbers of 0:00 UT end in .5; J2000.0 is Julian day 2451545.0.
    const QDate date = QDate::fromJulianDay(static_cast<qint64>(std::floor(dayNumber + 2451545.5)));
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return {};
    const QDateTime noon(date, QTime(12, 0), zone);
    if (zone.hasTransitions() && !zone.previousTransition(noon).atUtc.isValid())
        return {};

    const int offset = zone.offsetFromUtc(noon);
    QString kind;
    if (zone.isDaylightTime(noon))
        kind = QStringLiteral(" (summer time)");
    else if (zone.isDaylightTime(QDateTime(QDate(date.year(), 1, 1), QTime(12, 0), zone))
             || zone.isDaylightTime(QDateTime(QDate(date.year(), 7, 1), QTime(12, 0), zone)))
        kind = QStringLiteral(" (standard time)"); // summer time at another season of the year
    return QStringLiteral("On %1 %2 %3 this computer's time zone, %4, is %5%6: TZone %7.")
            .arg(date.day())
            .arg(QLatin1String(kMonths[date.month() - 1]))
            .arg(date.year())
            .arg(QString::fromUtf8(id), OffsetText(offset), kind,
                 QString::number(offset / 3600.0, 'g', 10));
}
