// The lines of the list under Alt: the named altitudes and the sunrise seen
// from a height. Context "AltitudeList".
#pragma once

#include "altitudes.h"

#include <QString>

#include <string>
#include <vector>

namespace Sentences {

// "Civil twilight -6", "Blue hour, dark end -6", "Sunrise and sunset seen
// from 1200 m up -1.8480": the choice's name and the text it writes in Alt.
QString AltitudeChoiceLine(const Form1Logic::AltitudeChoice &choice);

// What a screen reader hears of the list, as of the place list: as it opens
// or changes, "3 altitudes; first Civil twilight -6", "1 altitude: Golden
// hour 6" ("" for none); as Down or Up highlights a row (0-based, of rows),
// "Nautical twilight -12, 2 of 3"; where a name finds none, "No altitude
// matches." (once one is chosen, a screen reader reads Alt's new text).
QString AltitudeListAnnouncement(std::size_t count, const Form1Logic::AltitudeChoice &first);
QString AltitudeRowAnnouncement(const Form1Logic::AltitudeChoice &choice, int row, int rows);
QString NoAltitudeMatches();

// The names of the altitudes in the desktop's language, from the translated
// lines of the list (the line without its number: "Bürgerliche Dämmerung"),
// case folded for Form1Logic::AltitudeChoices; none where the lines are not
// translated. The sunrise seen from a height is chosen by its height form.
std::vector<Form1Logic::AltitudeKey> AltitudeNames();

// A typed text as AltitudeChoices is given it with AltitudeNames: case
// folded beyond ASCII too.
std::string AltitudeTyped(const QString &typed);

} // namespace Sentences
