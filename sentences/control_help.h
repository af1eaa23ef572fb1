// The help of the window's controls: each box's and each button's tooltip,
// What's This text (both Wrapped) and accessible description. Context
// "FieldHelp".
#pragma once

#include "calculate.h"

#include <QKeySequence>
#include <QString>

namespace Sentences {

// What a box holds and how its text is read.
QString FieldHelp(Form1Logic::Field field);

// The keys of the buttons in every language, whatever their captions' access
// keys: Alt+C presses Calculate, Alt+E Exit.
QKeySequence CalculateKey();
QKeySequence ExitKey();

// The buttons' help names their keys, as the desktop writes them: a screen
// reader speaks a button's description as it gets the focus.
QString CalculateHelp();
QString ExitHelp();

} // namespace Sentences
