// The altitudes of the Sun that have names, for choosing Alt by name, and
// the name of an altitude read from Alt. Facts only: the names shown are
// made elsewhere; the English keys here are what typed text is matched with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Form1Logic {

enum class AltitudeKind {
    SunriseSunset, // -0.833: the upper limb on the horizon, with refraction
    CivilTwilight, // -6
    NauticalTwilight, // -12
    AstronomicalTwilight, // -18
    GoldenHour, // +6: golden hour lies between this and -4
    BlueHour, // -4: blue hour lies between this and -6
    BlueHourDarkEnd, // -6: where blue hour ends in the dark
    CentreOnHorizon, // 0: the geometric horizon
    SunriseAtHeight, // -0.833 minus the dip of the horizon seen from a height
};

struct AltitudeChoice
{
    AltitudeKind kind;
    std::string altText; // what choosing writes into Alt: "-0.833", "-6", "-1.8480"
    double heightMetres; // SunriseAtHeight only, else 0
};

// Highest height, in metres above the surrounding land or sea, that the
// sunrise-at-a-height choice takes (0 to this, inclusive).
inline constexpr double kMaxHeightMetres = 9000;

// The altitude of sunrise and sunset seen from heightMetres (0 to
// kMaxHeightMetres) above the land or sea around: -0.833 minus the dip of
// the horizon, 0.0293 * sqrt(height) degrees. Its text has 4 decimals.
double SunriseAltitudeAtHeight(double heightMetres);
std::string SunriseAltitudeAtHeightText(double heightMetres);

// The choices whose English name has a word beginning with the typed text,
// case folded for ASCII letters, blanks at either end dropped and runs of
// blanks taken as one ("twi" gives the three twilights, "civil" civil
// twilight, "hour" golden and blue hour), in the order of the table. A
// height form, "sunrise 1200 m", "sunrise 1200", "1200 m" or "1200m" (a
// number of metres, digits with an optional "." fraction, 0 to
// kMaxHeightMetres), gives the one SunriseAtHeight choice. Empty for any
// other text that does not begin with a letter (a number typed in Alt is
// left to be read as a number), and for the empty text.
//
// moreNames are other names of the kinds, in the desktop's language, folded
// as the English ones (they and the typed text may be case folded beforehand
// for letters beyond ASCII): a choice is also offered where a word of one
// begins with the typed text, once, and a typed text beginning with a letter
// beyond ASCII is then a name too.
struct AltitudeKey
{
    AltitudeKind kind;
    std::string name; // UTF-8: "bürgerliche dämmerung"
};
std::vector<AltitudeChoice> AltitudeChoices(std::string_view typed,
                                            const std::vector<AltitudeKey> &moreNames = {});

// What an altitude read from Alt is, if it has a name: exactly one of the
// named altitudes (-6 is CivilTwilight, which is also blue hour's dark end),
// or exactly what choosing a whole number of metres from 1 to
// kMaxHeightMetres writes (SunriseAtHeight, with that height). None for any
// other altitude: it is then just so many degrees below or above the horizon.
struct AltitudeName
{
    AltitudeKind kind;
    double heightMetres; // SunriseAtHeight only, else 0
};
std::optional<AltitudeName> NameOfAltitude(double altitude);

// The altitude of sunrise and sunset, -0.833 degrees.
inline constexpr double kSunriseAltitude = -0.833;

} // namespace Form1Logic
