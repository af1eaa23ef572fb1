/*
 * Turns typed text into altitudes to choose from, and an altitude back into a name.
 * AltitudeChoices folds the text, tries it as a height in metres, and otherwise matches it against
 * the words of the names in kNamed and of the caller's further names. NameOfAltitude goes the
 * other way: it looks for an equal value in kNamed, then inverts the height formula. Both use
 * SunriseAltitudeAtHeightText, so its rounding to four decimals decides which altitudes are
 * recognised again as heights.
 */
#include "altitudes.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Form1Logic {

namespace {

struct Named
{
    AltitudeKind kind;
    const char *altText;
    double degrees;
    const char *keys[2]; // the name, then another spelling or nullptr
};

// The order of the rows counts twice: choices are listed in it, and NameOfAltitude takes the first
// equal value, so -6 is named CivilTwilight and not BlueHourDarkEnd. A row's altText and degrees
// must stay the same number.
const Named kNamed[] = {
    { AltitudeKind::SunriseSunset, "-0.833", kSunriseAltitude, { "Sunrise and sunset" } },
    { AltitudeKind::CivilTwilight, "-6", -6, { "Civil twilight" } },
    { AltitudeKind::NauticalTwilight, "-12", -12, { "Nautical twilight" } },
    { AltitudeKind::AstronomicalTwilight, "-18", -18, { "Astronomical twilight" } },
    { AltitudeKind::GoldenHour, "6", 6, { "Golden hour" } },
    { AltitudeKind::BlueHour, "-4", -4, { "Blue hour" } },
    { AltitudeKind::BlueHourDarkEnd, "-6", -6, { "Blue hour, dark end" } },
    { AltitudeKind::CentreOnHorizon,
      "0",
      0,
      { "The Sun's centre on the horizon", "The Sun's center on the horizon" } },
};

constexpr double kDipPerRootMetre = 0.0293; // degrees per square root of a metre

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ASCII letters lowered, commas dropped, blanks at the ends dropped and
// every run of blanks made one space.
std::string Folded(std::string_view text)
{
    std::string folded;
    bool blank = false;
    for (const char c : text) {
        if (c == ',')
            continue;
        if (IsBlank(c)) {
            // Blanks are only noted here and written as one space once another character follows,
            // so those at either end leave nothing: "  Golden   hour " becomes "golden hour".
            blank = !folded.empty();
            continue;
        }
        if (blank)
            folded += ' ';
        blank = false;
        folded += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return folded;
}

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// Whether a word of `name` (folded) begins with `typed` (folded, not empty).
bool WordStartsWith(std::string_view name, std::string_view typed)
{
    for (std::size_t at = 0; at < name.size(); ++at) {
        // `typed` may run over several words: "hour dark" matches "blue hour dark end" from its
        // second word.
        if ((at == 0 || name[at - 1] == ' ') && StartsWith(name.substr(at), typed))
            return true;
    }
    return false;
}

// The metres of a height form ("sunrise 1200 m", "sunrise at 1200",
// "1200 m", "1200m"), folded, or none.
std::optional<double> HeightOf(std::string_view folded)
{
    bool named = false;
    // The longer prefix must come first: with "sunrise " tried before it, "sunrise at 1200" would
    // leave "at 1200", which has no leading digit and is refused.
    for (const std::string_view word : { "sunrise at ", "sunrise " }) {
        if (StartsWith(folded, word)) {
            folded.remove_prefix(word.size());
            named = true;
            break;
        }
    }
    std::size_t end = 0;
    bool digits = false;
    while (end < folded.size() && IsDigit(folded[end])) {
        ++end;
        digits = true;
    }
    if (end < folded.size() && folded[end] == '.') {
        ++end;
        while (end < folded.size() && IsDigit(folded[end])) {
            ++end;
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    std::string_view unit = folded.substr(end);
    if (!unit.empty() && unit.front() == ' ')
        unit.remove_prefix(1);
    // Without the sunrise prefix the unit is required, so a plain "1200" is no height and ends
    // with no choices.
    if (!(unit == "m" || (named && unit.empty())))
        return std::nullopt;
    // from_chars takes "1200." and ".5" but not a lone "."; digits were seen.
    const std::string number
            = std::string(folded.front() == '.' ? "0" : "") + std::string(folded.substr(0, end));
    double metres = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), metres);
    if (ec != std::errc() || !(metres >= 0 && metres <= kMaxHeightMetres))
        return std::nullopt;
    return metres;
}

double ReadText(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

double SunriseAltitudeAtHeight(double heightMetres)
{
    // The height must not be negative, or the root is NaN. At 1200 m the dip is 0.0293 * 34.641 =
    // 1.015 degrees, which takes -0.833 to -1.848.
    return kSunriseAltitude - kDipPerRootMetre * std::sqrt(heightMetres);
}

std::string SunriseAltitudeAtHeightText(double heightMetres)
{
    std::array<char, 32> buffer {};
    const auto result
            = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                            SunriseAltitudeAtHeight(heightMetres), std::chars_format::fixed, 4);
    return std::string(buffer.data(), result.ptr);
}

std::vector<AltitudeChoice> AltitudeChoices(std::string_view typed,
                                            const std::vector<AltitudeKey> &moreNames)
{
    const std::string folded = Folded(typed);
    if (const std::optional<double> metres = HeightOf(folded))
        return { { AltitudeKind::SunriseAtHeight, SunriseAltitudeAtHeightText(*metres), *metres } };
    // A letter beyond ASCII (a UTF-8 lead byte) can begin only another name.
    const bool letter = !folded.empty()
            && (IsAsciiLetter(folded.front())
                || (!moreNames.empty() && static_cast<unsigned char>(folded.front()) >= 0xC0));
    if (!letter)
        return {};
    std::vector<AltitudeChoice> choices;
    for (const Named &named : kNamed) {
        // All names of a kind set one flag, so a row is listed once however many of them match.
        bool found = false;
        for (const char *key : named.keys)
            found = found || (key && WordStartsWith(Folded(key), folded));
        for (const AltitudeKey &key : moreNames)
            found = found || (key.kind == named.kind && WordStartsWith(Folded(key.name), folded));
        if (found)
            choices.push_back({ named.kind, named.altText, 0 });
    }
    return choices;
}

std::optional<AltitudeName> NameOfAltitude(double altitude)
{
    for (const Named &named : kNamed) {
        if (altitude == named.degrees)
            return AltitudeName { named.kind, 0 };
    }
    const double dip = kSunriseAltitude - altitude;
    // Negated so that a NaN altitude is refused too. The 1e-3 leaves room for the text's rounding
    // at the greatest height.
    if (!(dip > 0 && dip <= kDipPerRootMetre * std::sqrt(kMaxHeightMetres) + 1e-3))
        return std::nullopt;
    // The text is rounded to 4 decimals, so the inverse can miss by a metre.
    const double guess = std::round(std::pow(dip / kDipPerRootMetre, 2));
    for (const double metres : { guess - 1, guess, guess + 1 }) {
        // A candidate counts only if its own text reads back as exactly this altitude: -1.848
        // gives a dip of 1.015 and a guess of 1200, whose text "-1.8480" reads back equal. Only
        // whole metres are tried, the lowest first.
        if (metres >= 1 && metres <= kMaxHeightMetres
            && ReadText(SunriseAltitudeAtHeightText(metres)) == altitude)
            return AltitudeName { AltitudeKind::SunriseAtHeight, metres };
    }
    return std::nullopt;
}

} // namespace Form1Logic
