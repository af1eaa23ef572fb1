/*
 * Builds the translated help for the boxes and for the two buttons, and fixes the buttons' keys.
 * FieldHelp picks a text by field and fills its placeholders with captions fetched at run time, so
 * a help names another box by its caption instead of a copy of it. The button helps take their key
 * from CalculateKey and ExitKey, so a changed key shows up in the text too. Nothing is cached:
 * each call translates anew and follows the translator installed at that moment.
 */
#include "control_help.h"

#include "writing.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace Sentences {

QString FieldHelp(Form1Logic::Field field)
{
    using Form1Logic::Field;
    // The boxes a help names, by their captions.
    const QString day = Caption(Field::txtDay), lat = Caption(Field::txtLat),
                  lon = Caption(Field::txtLon), tzone = Caption(Field::txtTzone);
    // There is no default case, so a compiler that checks enum switches can point out a Field
    // added without a help text.
    switch (field) {
    // The rounding rule is spelled out only here; the Month and Year helps refer to it through
    // this box's caption, so all three depend on this wording.
    case Field::txtDay:
        return QCoreApplication::translate(
                "FieldHelp",
                "Day of the month, rounded to a whole number, a half to the "
                "even one (20.5 is 20, 21.5 is 22). A day past the month's "
                "end counts on into the next month (day 31 of April is 1 "
                "May); day 0 is the last day of the month before.");
    case Field::txtMonth:
        return QCoreApplication::translate(
                       "FieldHelp",
                       "Month, 1 to 12, rounded as %1 is. Month 13 is January of "
                       "the next year, month 0 December of the year before.",
                       "%1 the caption of the Day box")
                .arg(day);
    // January and February count in the year before, so they need one year more room: -32767 goes
    // to -32768, the lowest value that fits.
    case Field::txtYear:
        return QCoreApplication::translate(
                       "FieldHelp",
                       "Year, -32768 to 32767 (January and February from -32767 "
                       "on), rounded as %1 is. Gregorian calendar, also before "
                       "1582 (year 0 is 1 BC); before March of year 0 a date comes "
                       "out a day late, except from March of a leap year (-4, -8, "
                       "..., not -100) to the February after it.",
                       "%1 the caption of the Day box")
                .arg(day);
    // Calculate is a button, not a Field, so its caption comes from CaptionText. The arguments
    // must keep the order button, day, month, year.
    case Field::txtDJ2000:
        return QCoreApplication::translate(
                       "FieldHelp",
                       "Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of "
                       "the date. %1 writes it from %2, %3 and %4; a number typed "
                       "here is replaced.",
                       "%1 the Calculate button's caption, %2 %3 %4 those of the "
                       "Day, Month and Year boxes")
                .arg(CaptionText(kCalculateCaption), day, Caption(Field::txtMonth),
                     Caption(Field::txtYear));
    // Choosing a place fills three boxes, so this box's own caption is among the arguments.
    case Field::txtLat:
        return QCoreApplication::translate(
                       "FieldHelp",
                       "Latitude in degrees, -90 to 90, north positive (south of "
                       "the equator negative); the decimal point is \".\". Or type "
                       "a place's name and choose it from the list: that fills in "
                       "%1, %2 and %3.",
                       "%1 %2 %3 the captions of the Lat, Lon and TZone boxes")
                .arg(lat, lon, tzone);
    case Field::txtLon:
        return QCoreApplication::translate(
                       "FieldHelp",
                       "Longitude in degrees, -180 to 180, east positive (west of "
                       "Greenwich negative); the decimal point is \".\". Or type a "
                       "place's name and choose it from the list: that fills in "
                       "%1, %2 and %3.",
                       "%1 %2 %3 the captions of the Lat, Lon and TZone boxes")
                .arg(lat, lon, tzone);
    case Field::txtTzone:
        return QCoreApplication::translate(
                "FieldHelp",
                "Time-zone offset in hours, added to UT, east positive: 1 "
                "for UT+1, -5 for UT-5, 5.5 for UT+5:30; the decimal point "
                "is \".\".");
    // These four altitudes also stand in the list lines of altitude_lines.cpp; keep the two in
    // step.
    case Field::txtAlt:
        return QCoreApplication::translate(
                "FieldHelp",
                "Altitude of the Sun's centre in degrees at which it rises "
                "and sets: -0.833 for sunrise and sunset, -6 for civil, -12 "
                "for nautical, -18 for astronomical twilight; the decimal "
                "point is \".\".");
    // Truncation drops the part of a minute: -1.88 h is -1 h 52.8 min and reads -1:52, so a
    // negative time really lies up to a minute earlier than shown, a positive one up to a minute
    // later.
    case Field::txtResult:
        return QCoreApplication::translate(
                       "FieldHelp",
                       "Local time of sunrise (UT + %1), truncated toward zero to "
                       "the minute (-1:52 is 1 h 52 to 53 min before midnight). "
                       "The day length is that of the day that ends with the "
                       "sunset shown.",
                       "%1 the caption of the TZone box")
                .arg(tzone);
    case Field::txtResult1:
        return QCoreApplication::translate(
                       "FieldHelp",
                       "Local time of sunset (UT + %1), truncated toward zero to "
                       "the minute. The day length is that of the day that ends "
                       "with this sunset.",
                       "%1 the caption of the TZone box")
                .arg(tzone);
    }
    // Reached only by a value that matches no case; the caller then gets a null string, not an
    // error.
    return {};
}

QKeySequence CalculateKey()
{
    // One chord, modifier and key joined by |. Given as two arguments they would mean two presses,
    // one after the other.
    return QKeySequence(Qt::ALT | Qt::Key_C);
}

QKeySequence ExitKey()
{
    // Must differ from CalculateKey: Qt treats one key on two controls of a window as ambiguous.
    return QKeySequence(Qt::ALT | Qt::Key_E);
}

QString CalculateHelp()
{
    // NativeText writes the key in the platform's style, for instance with modifier symbols on
    // macOS, so the translated sentence holds only %1.
    return QCoreApplication::translate("FieldHelp",
                                       "Calculates the J2000 day number, sunrise and sunset from "
                                       "the fields. Keys: Enter in any box, or %1.",
                                       "%1 a key, Alt+C")
            .arg(CalculateKey().toString(QKeySequence::NativeText));
}

QString ExitHelp()
{
    return QCoreApplication::translate("FieldHelp", "Ends the program. Key: %1.", "%1 a key, Alt+E")
            .arg(ExitKey().toString(QKeySequence::NativeText));
}

} // namespace Sentences
