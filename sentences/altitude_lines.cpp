#include "altitude_lines.h"

#include "writing.h"

#include <QCoreApplication>

#include <iterator>

namespace Sentences {

namespace {

// By Form1Logic::AltitudeKind: %1 the text written in Alt, and for a height
// %2 the metres.
const char *const kLines[] = {
    //: %1 what choosing the line writes into Alt ("-0.833")
    QT_TRANSLATE_NOOP("AltitudeList", "Sunrise and sunset %1"),
    //: %1 what choosing the line writes into Alt ("-6")
    QT_TRANSLATE_NOOP("AltitudeList", "Civil twilight %1"),
    //: %1 what choosing the line writes into Alt ("-12")
    QT_TRANSLATE_NOOP("AltitudeList", "Nautical twilight %1"),
    //: %1 what choosing the line writes into Alt ("-18")
    QT_TRANSLATE_NOOP("AltitudeList", "Astronomical twilight %1"),
    //: %1 what choosing the line writes into Alt ("6")
    QT_TRANSLATE_NOOP("AltitudeList", "Golden hour %1"),
    //: %1 what choosing the line writes into Alt ("-4")
    QT_TRANSLATE_NOOP("AltitudeList", "Blue hour %1"),
    //: %1 what choosing the line writes into Alt ("-6")
    QT_TRANSLATE_NOOP("AltitudeList", "Blue hour, dark end %1"),
    //: %1 what choosing the line writes into Alt ("0")
    QT_TRANSLATE_NOOP("AltitudeList", "The Sun's centre on the horizon %1"),
    //: %1 what choosing the line writes into Alt ("-1.8480"); %2 the height in metres ("1200")
    QT_TRANSLATE_NOOP("AltitudeList", "Sunrise and sunset seen from %2 m up %1"),
};
// Ties the table's length to the enum: nine lines need SunriseAtHeight to be 8. It does not see
// the order, so a new kind needs its line at the same position.
static_assert(std::size(kLines) == static_cast<int>(Form1Logic::AltitudeKind::SunriseAtHeight) + 1);

} // namespace

QString AltitudeChoiceLine(const Form1Logic::AltitudeChoice &choice)
{
    const QString line
            = QCoreApplication::translate("AltitudeList", kLines[static_cast<int>(choice.kind)]);
    const QString alt = QString::fromStdString(choice.altText);
    // The one template with %2. Both values go into a single arg call, so a percent sign in the
    // first is not taken for a marker.
    if (choice.kind == Form1Logic::AltitudeKind::SunriseAtHeight)
        return line.arg(alt, ShortNumber(choice.heightMetres));
    return line.arg(alt);
}

QString AltitudeListAnnouncement(std::size_t count, const Form1Logic::AltitudeChoice &first)
{
    // first is not read here, so for an empty list its content does not matter.
    if (count == 0)
        return {};
    if (count == 1)
        //: %1 the line of the one altitude listed ("Civil twilight -6")
        return QCoreApplication::translate("AltitudeList", "1 altitude: %1")
                .arg(AltitudeChoiceLine(first));
    //: %n the number of altitudes listed (2 to 8); %1 the first one's line ("Civil twilight -6")
    return QCoreApplication::translate("AltitudeList", "%n altitudes; first %1", nullptr,
                                       int(count))
            .arg(AltitudeChoiceLine(first));
}

QString AltitudeRowAnnouncement(const Form1Logic::AltitudeChoice &choice, int row, int rows)
{
    // row is 0-based: row 1 of 3 reads "2 of 3". The third string is part of the translation key,
    // so changing it loses existing translations.
    return QCoreApplication::translate("AltitudeList", "%1, %2 of %3",
                                       "a highlighted altitude, its position in the list, the rows")
            .arg(AltitudeChoiceLine(choice), QString::number(row + 1), QString::number(rows));
}

QString NoAltitudeMatches()
{
    return QCoreApplication::translate("AltitudeList", "No altitude matches.");
}

std::vector<Form1Logic::AltitudeKey> AltitudeNames()
{
    std::vector<Form1Logic::AltitudeKey> names;
    for (std::size_t kind = 0; kind < std::size(kLines); ++kind) {
        if (static_cast<Form1Logic::AltitudeKind>(kind)
            == Form1Logic::AltitudeKind::SunriseAtHeight)
            continue;
        const QString line = QCoreApplication::translate("AltitudeList", kLines[kind]);
        if (line == QLatin1String(kLines[kind]))
            continue; // not translated: the English name is matched already
        // The number's place may come with a colon or a dash: only the words count.
        QString name = QString(line).remove(QStringLiteral("%1")).simplified();
        while (!name.isEmpty() && !name.front().isLetterOrNumber())
            name.remove(0, 1);
        while (!name.isEmpty() && !name.back().isLetterOrNumber())
            name.chop(1);
        if (name.isEmpty())
            continue;
        names.push_back(
                { static_cast<Form1Logic::AltitudeKind>(kind), name.toCaseFolded().toStdString() });
    }
    return names;
}

std::string AltitudeTyped(const QString &typed)
{
    return typed.toCaseFolded().toStdString();
}

QString NoAltitudeHighlighted(const std::string &typed)
{
    //: Said where Down or Up goes past the list's last or first row. %1 the text typed in Alt,
    //: quotation marks included ("civ")
    return QCoreApplication::translate("AltitudeList",
                                       "Back to the text typed, %1; no altitude "
                                       "highlighted.")
            .arg(QuotedText(typed));
}

QString AltitudeListClosed()
{
    //: Said once as Escape or Tab closes the list of altitudes under Alt
    return QCoreApplication::translate("AltitudeList", "Altitude list closed.");
}

} // namespace Sentences
