// What a screen reader reads of a text box.
#pragma once

class QAccessibleInterface;
class QFocusEvent;
class QLineEdit;
class QObject;
class QString;

// A QAccessible factory for QLineEdit: Qt's own behaviour, except that the text
// is one attribute run from its first character to its last. Qt 6.4's line
// edits report a run of no length at every offset, and Orca, which joins the
// runs to read a box's value as the box gets the focus, then drops the last
// character ("2" for "21"). Install it before the first box is created, since
// an interface, once made, is kept for its widget's life.
QAccessibleInterface *BoxAccessibleFactory(const QString &className, QObject *object);

// A box's text is selected as Tab brings the focus to it and unselected as
// the focus leaves it. Qt does both while the focus moves, and Orca speaks
// each change of any box's selection: the value a second time on arrival
// ("21 selected"), "Text unselected." on every departure. These make both
// changes without telling assistive technologies: SelectBeforeFocus for the
// box that Tab is about to reach (Qt then finds it selected and leaves it),
// UnselectOnLeaving for each focus-out of a box, before the box sees it.
void SelectBeforeFocus(QLineEdit *box);
void UnselectOnLeaving(QLineEdit *box, const QFocusEvent *event);

// A line edit keeps the undo history of every key typed into it for its
// life (some 27 bytes a key). Told of each key pressed in box, this lets the
// history go after every kKeysUndone keys, keeping the text, the cursor and
// the selection, and telling assistive technologies nothing (nothing they
// see changes): Ctrl+Z then undoes the keys typed since.
inline constexpr int kKeysUndone = 1000;
void CountKeyForUndo(QLineEdit *box);

// A key may paste a text of up to 32767 characters, and the history keeps
// one entry of some 27 bytes for each character inserted or removed: 300
// pastes of 30,000 characters over a selection would keep about 250 MB.
// Once set up on a box, this counts the characters each edit inserts and
// removes, and lets the history go in the same way once they stand for more
// than kUndoBytes (so about 155,000 characters; the history's own storage
// may hold up to twice that while it grows).
inline constexpr long long kUndoBytes = 4 * 1024 * 1024;
inline constexpr int kUndoBytesPerCharacter = 27;
void BoundUndoHistory(QLineEdit *box);
