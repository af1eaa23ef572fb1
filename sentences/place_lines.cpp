/*
 * Builds the translated lines that a list of places shows and the sentences a screen reader speaks
 * about it. One helper writes a place as its name followed by the parts worth adding: the shown
 * line passes it region, country and zone, the spoken ones leave the zone out. The functions keep
 * no state; they build their text from their arguments and look the sentence up in the
 * translations at the moment of the call. A place index that cannot be read takes two steps, first
 * a reason made from the error, then the sentence that wraps it.
 */
#include "place_lines.h"

#include "writing.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace Sentences {

namespace {

// "Reykjavík, Capital Region, Iceland": the name and those of the parts that
// are neither "" nor the name again.
QString NameAnd(const Places::Place &place, std::initializer_list<const std::string *> parts)
{
    QString line = QString::fromStdString(place.name);
    // A part is compared with the name alone, not with the parts before it. Where name, region and
    // country are all "Singapore", both parts are skipped and the line stays "Singapore". The
    // two-argument arg() fills both markers in one pass, so a "%2" inside a name is not taken for
    // a marker.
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
    // The list holds pointers into the caller's place, which outlives the call, so no string is
    // copied to build it.
    return NameAnd(place, { &place.region, &place.country, &place.zoneId });
}

QString ApproximatePlaceLine(const Places::Place &place)
{
    return QCoreApplication::translate("PlaceList", "%1 (spelled differently)",
                                       "a place's line, where the place's name is one letter "
                                       "away from what was typed")
            .arg(PlaceLine(place));
}

QString ListAnnouncement(std::size_t count, const Places::Place &first)
{
    // Built before count is looked at, so first must refer to a real Place even where count is 0
    // and the name goes unused.
    const QString name = NameAnd(first, { &first.region, &first.country });
    if (count == 0)
        return {};
    if (count == 1)
        return QCoreApplication::translate("PlaceList", "1 place: %1").arg(name);
    // From 2 up the count goes in as %n, which lets a translation pick the plural form its
    // language needs. translate() puts the number in itself, and arg() then fills %1.
    return QCoreApplication::translate("PlaceList", "%n places; first %1", nullptr, int(count))
            .arg(name);
}

QString ListAnnouncement(std::size_t count, const Places::Place &first, std::size_t shown)
{
    // With 20 of 20 shown nothing is held back and the plain sentence is used; with 20 of 59 the
    // longer one follows. A shown of 0 also takes the plain sentence, which never speaks of rows.
    if (shown >= count || shown == 0)
        return ListAnnouncement(count, first);
    // Clamped before the call: lupdate's parser does not end on a template
    // argument list among translate()'s arguments.
    const int n = int(std::min<std::size_t>(count, INT_MAX));
    //: Said as the list opens when more places match than it shows. %n the places that match
    //: (always more than %2); %1 the first place's line ("Rio de Janeiro, Brazil"); %2 the rows
    //: the list shows ("20")
    return QCoreApplication::translate("PlaceList",
                                       "%n places; first %1; %2 shown, type more to "
                                       "narrow",
                                       "the places that match, the first of them, the rows the "
                                       "list shows",
                                       n)
            .arg(NameAnd(first, { &first.region, &first.country }), QString::number(shown));
}

QString RowAnnouncement(const Places::Place &place, int row, int rows)
{
    // row counts from 0 and the spoken position from 1, so row 1 of 20 is heard as "2 of 20".
    return QCoreApplication::translate("PlaceList", "%1, %2 of %3",
                                       "a highlighted place, its position in the list, the rows")
            .arg(NameAnd(place, { &place.region, &place.country }), QString::number(row + 1),
                 QString::number(rows));
}

QString NoPlaceHighlighted(const std::string &typed)
{
    //: Said where Down or Up goes past the list's last or first row. %1 the text typed in the
    //: box, quotation marks included ("Ri")
    return QCoreApplication::translate("PlaceList",
                                       "Back to the text typed, %1; no place "
                                       "highlighted.")
            .arg(QuotedText(typed));
}

QString PlaceListClosed()
{
    //: Said once as Escape or Tab closes the list of places under the box
    return QCoreApplication::translate("PlaceList", "Place list closed.");
}

QString NoPlaceMatches()
{
    return QCoreApplication::translate("PlaceList", "No place matches.");
}

QString PlaceListUnread(const QString &reason)
{
    // An empty reason needs a sentence of its own, or the text would end in a colon with nothing
    // after it.
    if (reason.isEmpty())
        return QCoreApplication::translate("PlaceList", "The place list could not be read.");
    // The full stop is added here, so a reason must come without one, as those of CatalogueFault
    // do.
    return QCoreApplication::translate("PlaceList", "The place list could not be read: %1.")
            .arg(reason);
}

QString CatalogueFault(const Places::CatalogueError &error)
{
    using Why = Places::CatalogueError::Why;
    const QString where = QString::fromStdString(error.where);
    // There is no default case, so a compiler that checks switches over enums can point out a Why
    // that has no sentence yet.
    switch (error.why) {
    case Why::Missing:
        return QCoreApplication::translate("PlaceList", "%1 does not exist").arg(where);
    case Why::Unreadable:
        return QCoreApplication::translate("PlaceList", "%1 cannot be read (%2)")
                .arg(where, QString::fromStdString(error.systemText));
    case Why::NotAFile:
        return QCoreApplication::translate("PlaceList", "%1 is not a regular file").arg(where);
    // bytes is the size found and expected the size needed: 100 and 4096 read "100 of 4096 bytes".
    case Why::Truncated:
        return QCoreApplication::translate("PlaceList", "%1 is cut short: %2 of %3 bytes",
                                           "the file, its size, the size it needs")
                .arg(where, QString::number(error.bytes), QString::number(error.expected));
    case Why::NotAnIndex:
        return QCoreApplication::translate("PlaceList", "%1 is not a place index").arg(where);
    case Why::WrongVersion:
        return QCoreApplication::translate("PlaceList",
                                           "%1 is a place index of another version of the program")
                .arg(where);
    case Why::Damaged:
        return QCoreApplication::translate("PlaceList", "%1 is damaged (section %2)",
                                           "the file, the index's name of the damaged section")
                .arg(where, QString::fromStdString(error.section));
    case Why::Changed:
        return QCoreApplication::translate("PlaceList", "%1 changed while in use").arg(where);
    case Why::NoThread:
        //: %1 the place index's path; %2 the system's reason, as it gives it ("Resource
        //: temporarily unavailable")
        return QCoreApplication::translate("PlaceList",
                                           "%1 cannot be read: no thread could be started to read "
                                           "it (%2)")
                .arg(where, QString::fromStdString(error.systemText));
    }
    // Reached only by a value that matches no case; the path alone still tells which file is
    // meant.
    return where;
}

QString FillAnnouncement(const Places::Place &place, const Form1Logic::PlaceFill &fill)
{
    const QString name = NameAnd(place, { &place.region, &place.country });
    const QString lat = QString::fromStdString(fill.latitude);
    const QString lon = QString::fromStdString(fill.longitude);
    using Form1Logic::Field;
    const QString latCaption = Caption(Field::txtLat), lonCaption = Caption(Field::txtLon);
    // Empty means that the fill has no offset. An offset of zero is the text "0", which is not
    // empty and is spoken.
    if (fill.zone.tzone.empty())
        return QCoreApplication::translate("PlaceList", "%1: %4 %2, %5 %3.",
                                           "%4 %5 the captions of the Lat and Lon boxes")
                .arg(name, lat, lon, latCaption, lonCaption);
    // The markers follow the order of the arguments: values first (%2 to %4), then captions (%5 to
    // %7). One more value shifts every caption, which is why the captions are %4 and %5 in the
    // shorter sentence.
    return QCoreApplication::translate("PlaceList", "%1: %5 %2, %6 %3, %7 %4.",
                                       "%5 %6 %7 the captions of the Lat, Lon and TZone boxes")
            .arg(name, lat, lon, QString::fromStdString(fill.zone.tzone), latCaption, lonCaption,
                 Caption(Field::txtTzone));
}

} // namespace Sentences
