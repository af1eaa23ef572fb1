// The lines of the list under Alt: the named altitudes and the sunrise seen
// from a height. Context "AltitudeList".
#pragma once

#include "altitudes.h"

#include <QString>

namespace Sentences {

// "Civil twilight -6", "Blue hour, dark end -6", "Sunrise and sunset seen
// from 1200 m up -1.8480": the choice's name and the text it writes in Alt.
QString AltitudeChoiceLine(const Form1Logic::AltitudeChoice &choice);

} // namespace Sentences
