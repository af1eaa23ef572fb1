// What a screen reader reads of a text box.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// A QAccessible factory for QLineEdit: Qt's own behaviour, except that the text
// is one attribute run from its first character to its last. Qt 6.4's line
// edits report a run of no length at every offset, and Orca, which joins the
// runs to read a box's value as the box gets the focus, then drops the last
// character ("2" for "21"). Install it before the first box is created, since
// an interface, once made, is kept for its widget's life.
QAccessibleInterface *BoxAccessibleFactory(const QString &className, QObject *object);
