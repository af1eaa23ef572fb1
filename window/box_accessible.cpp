#include "box_accessible.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <memory>

namespace {

// QLineEdit::cursorRect() is protected; a pointer to it, taken through a
// class that makes it public, calls it on any line edit.
struct CursorRectAccess : QLineEdit
{
    using QLineEdit::cursorRect;
};

// Keeps no copy of text, cursor or selection, so there is nothing to bring up to date when the box
// changes. Reading goes through displayText(), which in Password echo mode gives the mask
// characters.
class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface
{
public:
    explicit BoxAccessible(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText)
    {
        // Qt reports objects connected to these signals as controlled by the box; the strings must
        // match the signals' signatures.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override
    {
        // Whatever is not the value comes from the base class. The placeholder is given only as a
        // description, and only when there is no other, so it is not taken for typed text.
        QString str = t == QAccessible::Value ? box()->displayText() : QString();
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = box()->placeholderText();
        return str;
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = box()->isReadOnly();
        // Every echo mode but Normal counts as a password, NoEcho included.
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare void pointer, so it must already point at the right base: with
        // several bases, their addresses within the object differ.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface; offsets count UTF-16 units of the text shown.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // One run of no attributes over the whole text, wherever it is asked.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // A line edit has a single selection, so adding one replaces the one there was.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit wants a length: offsets 2 and 5 select three characters. Offsets 5 and 2 give
        // -3, which selects the same ones backwards and leaves the cursor at 2.
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // Without this test, offsets 5 and 4 would ask mid() for length -1, which means all the
        // rest of the text.
        if (startOffset > endOffset)
            return QString();
        return box()->displayText().mid(startOffset, endOffset - startOffset);
    }
    // Offset -2 is the cursor's position (AT-SPI's convention).
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset,
                                                          boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset,
                                                         boundaryType, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset,
                                                      boundaryType, startOffset, endOffset);
    }
    int characterCount() const override { return int(box()->displayText().size()); }
    // In screen coordinates. Measured from the cursor, which the box keeps in
    // view, so that a scrolled text is placed right too.
    QRect characterRect(int offset) const override
    {
        const QString shown = box()->displayText();
        // The position after the last character is a valid cursor position but has no character to
        // measure, so it gets a null rectangle too.
        if (offset < 0 || offset >= shown.size())
            return QRect();
        const QFontMetrics metrics(box()->font());
        // The using-declaration adds no member of its own, so the pointer's class is QLineEdit and
        // box() needs no cast.
        const QRect cursor = (box()->*&CursorRectAccess::cursorRect)();
        const int cursorX = cursor.center().x();
        // With characters 7 pixels wide and the cursor at position 5 drawn at x 40, offset 2 lies
        // at 40 + 14 - 35 = 19.
        const int x = cursorX + metrics.horizontalAdvance(shown.left(offset))
                - metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
        const QRect character(x, cursor.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                              cursor.height());
        return character.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // A point beyond either end of the text gives the nearest cursor position, not -1.
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The box scrolls to keep its cursor in view. Going to the end first and the start last
        // leaves the start visible, with as much of the rest as fits.
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        // Offsets 2 and 5 take "345" out of "123456". Setting the whole text sends textChanged but
        // not textEdited, moves the cursor to the end and clears the undo history.
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // Equal offsets replace nothing, so the text is inserted there.
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

} // namespace

QAccessibleInterface *BoxAccessibleFactory(const QString &className, QObject *object)
{
    // Asked once per class of the object's hierarchy, most derived first.
    if (className == QLatin1String("QLineEdit"))
        if (auto *box = qobject_cast<QLineEdit *>(object))
            return new BoxAccessible(box);
    // Null lets Qt go on to other factories and then to the next base class, which is how a
    // subclass of QLineEdit arrives here under the name tested above. Qt owns the interface
    // returned.
    return nullptr;
}

namespace {

// A null handler would mean Qt's normal delivery, so silence takes a function that does nothing.
void Unheard(QAccessibleEvent *) { }

// Runs change with no accessibility event sent for it.
template<typename Change> void Unspoken(Change change)
{
    // The handler is one for the whole process: events of other widgets are dropped too while
    // change runs, so keep it short. It must return normally for the previous handler to be put
    // back.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(Unheard);
    change();
    QAccessible::installUpdateHandler(previous);
}

} // namespace

void SelectBeforeFocus(QLineEdit *box)
{
    // A box that already has the focus keeps the selection the user made in it.
    if (!box->hasFocus() && !box->text().isEmpty())
        Unspoken([box] { box->selectAll(); });
}

namespace {

// Lets the box's undo history go, keeping its text, cursor and selection.
void LetHistoryGo(QLineEdit *box)
{
    Unspoken([box] {
        const int cursor = box->cursorPosition();
        const int start = box->selectionStart(), length = box->selectedText().size();
        const bool anchorAtEnd = start >= 0 && cursor == start;
        box->setText(box->text()); // the same text: no textChanged, and no history
        if (start < 0)
            box->setCursorPosition(cursor);
        else if (anchorAtEnd)
            box->setSelection(start + length, -length);
        else
            box->setSelection(start, length);
    });
}

// What an edit from `before` to `after` inserted and removed, in characters:
// what lies between their common start and their common end.
qsizetype ChangedCharacters(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head
           && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return (before.size() - head - tail) + (after.size() - head - tail);
}

} // namespace

void CountKeyForUndo(QLineEdit *box)
{
    static const char *const kKeys = "sunriseKeysSinceUndoCleared";
    const int keys = box->property(kKeys).toInt() + 1;
    if (keys < kKeysUndone) {
        box->setProperty(kKeys, keys);
        return;
    }
    box->setProperty(kKeys, 0);
    LetHistoryGo(box);
}

void BoundUndoHistory(QLineEdit *box)
{
    struct Tally
    {
        QString text; // shares the box's own until it changes
        long long bytes = 0; // of the history since it was last let go
        bool edited = false;
    };
    auto tally = std::make_shared<Tally>();
    tally->text = box->text();
    // Qt tells of an edit (textEdited) before it tells of the change
    // (textChanged); a text set by the program alone clears the history.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, tally](const QString &text) {
        tally->edited = true;
        tally->bytes += kUndoBytesPerCharacter * ChangedCharacters(tally->text, text);
        if (tally->bytes <= kUndoBytes)
            return;
        tally->bytes = 0;
        // Once the edit is through: Qt is still in the middle of it.
        QMetaObject::invokeMethod(
                box, [box] { LetHistoryGo(box); }, Qt::QueuedConnection);
    });
    QObject::connect(box, &QLineEdit::textChanged, box, [tally](const QString &text) {
        if (!tally->edited)
            tally->bytes = 0;
        tally->edited = false;
        tally->text = text;
    });
}

void UnselectOnLeaving(QLineEdit *box, const QFocusEvent *event)
{
    // Qt keeps the selection itself when the window or a popup takes the focus.
    const Qt::FocusReason reason = event->reason();
    // Focus events of either kind may be passed in; one that brings the focus changes nothing.
    if (event->type() == QEvent::FocusOut && reason != Qt::ActiveWindowFocusReason
        && reason != Qt::PopupFocusReason && box->hasSelectedText())
        Unspoken([box] { box->deselect(); });
}
