/*
 * Supplies the translated help for the input and result fields and for the Calculate and Exit
 * commands. FieldHelp first picks an English text that is merely marked for translation, then
 * looks it up once at the end, so the language is the one in force at the call.
 */
#include "control_help.h"

#include <QCoreApplication>

namespace Sentences {

QString FieldHelp(Form1Logic::Field field)
{
    using Form1Logic::Field;
    // Gives translate() a valid string even if field matches no case.
    const char *help = "";
    // There is no default, so a compiler that checks switches over enums can report a field added
    // without a help text.
    switch (field) {
    // The rounding rule is spelled out here only; the Month and Year texts refer back to it, so it
    // has to stay in this one.
    case Field::txtDay:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Day of the month, rounded to a whole number, a half to the even "
                                 "one (20.5 is 20, 21.5 is 22). A day past the month's end counts "
                                 "on into the next month (day 31 of April is 1 May); day 0 is the "
                                 "last day of the month before.");
        break;
    case Field::txtMonth:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Month, 1 to 12, rounded as Day is. Month 13 is January of the "
                                 "next year, month 0 December of the year before.");
        break;
    // The limits are those of a signed 16-bit integer.
    case Field::txtYear:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Year, -32768 to 32767 (January and February from -32767 on), "
                                 "rounded as Day is. Gregorian calendar, also before 1582 (year 0 "
                                 "is 1 BC); before March of year 0 a date comes out a day late, "
                                 "except from March of a leap year to the February after it.");
        break;
    // Counting from noon to midnight makes the number end in .5: 21 April 1999 is -255.5.
    case Field::txtDJ2000:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the "
                                 "date. Calculate writes it from Day, Month and Year; a number "
                                 "typed here is replaced.");
        break;
    // The sentence about place names is repeated in the text for Lon; the two are separate strings
    // to translate, so a change is needed in both.
    case Field::txtLat:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Latitude in degrees, -90 to 90, north positive (south of the "
                                 "equator negative). Or type a place's name and choose it from "
                                 "the list: that fills in Lat, Lon and TZone.");
        break;
    case Field::txtLon:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Longitude in degrees, -180 to 180, east positive (west of "
                                 "Greenwich negative). Or type a place's name and choose it from "
                                 "the list: that fills in Lat, Lon and TZone.");
        break;
    // The same form as Places::TzoneText writes: 19800 s is 5.5.
    case Field::txtTzone:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Time-zone offset in hours, added to UT, east positive: 1 for "
                                 "UT+1, -5 for UT-5, 5.5 for UT+5:30.");
        break;
    case Field::txtAlt:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Altitude of the Sun's centre in degrees at which it rises and "
                                 "sets: -0.833 for sunrise and sunset, -6 for civil, -12 for "
                                 "nautical, -18 for astronomical twilight.");
        break;
    // Toward zero means that a time before midnight is cut to the later minute: 1 h 52 min 40 s
    // before midnight shows as -1:52, not -1:53.
    case Field::txtResult:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Local time of sunrise (UT + TZone), truncated toward zero to the "
                                 "minute (-1:52 is 1 h 52 to 53 min before midnight). The day "
                                 "length is that of the day that ends with the sunset shown.");
        break;
    case Field::txtResult1:
        help = QT_TRANSLATE_NOOP("FieldHelp",
                                 "Local time of sunset (UT + TZone), truncated toward zero to the "
                                 "minute. The day length is that of the day that ends with this "
                                 "sunset.");
        break;
    }
    // The context must be the one given in the QT_TRANSLATE_NOOP marks above; under another name
    // the lookup finds nothing and the English text is returned.
    return QCoreApplication::translate("FieldHelp", help);
}

// The keys are plain words in the text, not read from the controls, so a changed shortcut has to
// be changed here and in the translations.
QString CalculateHelp()
{
    return QCoreApplication::translate("FieldHelp",
                                       "Calculates the J2000 day number, sunrise and sunset from "
                                       "the fields. Keys: Enter in any box, or Alt+C.");
}

QString ExitHelp()
{
    return QCoreApplication::translate("FieldHelp", "Ends the program. Key: Alt+E.");
}

} // namespace Sentences
