// The messages of a Calculate that could not finish. Context "Messages".
#pragma once

#include "calculate.h"

#include <QString>

namespace Sentences {

// What did not fit ("Year "40000" is outside -32768 to 32767.", "Month 32767
// is too large: month + 1 must stay within -32768 to 32767.") and, where the
// result boxes show anything, on a line of its own that it is from the
// previous Calculate. A field's text is quoted, cut after 24 bytes.
QString OverflowMessage(const Module1::OverflowError &error, const Form1Logic::Fields &fields);

} // namespace Sentences
