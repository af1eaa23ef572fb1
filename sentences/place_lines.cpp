#include "place_lines.h"

#include <QCoreApplication>

#include <initializer_list>

namespace Sentences {

namespace {

// "Reykjavík, Capital Region, Iceland": the name and those of the parts that
// are neither "" nor the name again.
QString NameAnd(const Places::Place &place, std::initializer_list<const std::string *> parts)
{
    QString line = QString::fromStdString(place.name);
    for (const std::string *part : parts)
        if (!part->empty() && *part != place.name)
            line = QCoreApplication::translate("PlaceList", "%1, %2",
                                               "a place's name, then its region, country, zone")
                           .arg(line, QString::fromStdString(*part));
    return line;
}

} // namespace

QString PlaceLine(const Places::Place &place)
{
    return NameAnd(place, { &place.region, &place.country, &place.zoneId });
}

QString ApproximatePlaceLine(const Places::Place &place)
{
    return QCoreApplication::translate("PlaceList", "%1 (spelled differently)",
                                       "a place's line, where the place's name is one letter "
                                       "away from what was typed")
            .arg(PlaceLine(place));
}

QString ListAnnouncement(const std::vector<Places::Place> &places)
{
    if (places.empty())
        return {};
    if (places.size() == 1)
        return QCoreApplication::translate("PlaceList", "1 place, %1. Down and Enter choose it.")
                .arg(PlaceLine(places.front()));
    return QCoreApplication::translate("PlaceList",
                                       "%n places, the first %1. Down and Enter choose one.",
                                       nullptr, int(places.size()))
            .arg(PlaceLine(places.front()));
}

QString FillAnnouncement(const Places::Place &place, const Places::PlaceFill &fill)
{
    const QString name = NameAnd(place, { &place.region, &place.country });
    const QString lat = QString::fromStdString(fill.latitude);
    const QString lon = QString::fromStdString(fill.longitude);
    if (fill.tzone.empty())
        return QCoreApplication::translate("PlaceList", "%1: Lat %2, Lon %3.").arg(name, lat, lon);
    return QCoreApplication::translate("PlaceList", "%1: Lat %2, Lon %3, TZone %4.")
            .arg(name, lat, lon, QString::fromStdString(fill.tzone));
}

} // namespace Sentences
