// The help of the window's controls: each box's and each button's tooltip,
// What's This text (both Wrapped) and accessible description. Context
// "FieldHelp".
#pragma once

#include "calculate.h"

#include <QString>

namespace Sentences {

// What a box holds and how its text is read.
QString FieldHelp(Form1Logic::Field field);

// The buttons' help names their keys: a screen reader speaks a button's
// description as it gets the focus.
QString CalculateHelp();
QString ExitHelp();

} // namespace Sentences
