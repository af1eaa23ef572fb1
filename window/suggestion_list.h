// The list of suggestions under a text box whose text names something rather
// than giving a number: a place in Lat or Lon, an altitude in Alt. The box
// keeps the keyboard focus all the time: the list is a window that takes no
// focus and grabs no keys, so every key lands where it would without the
// list, in the order typed, however fast, while the list opens, changes or
// closes. While it is open, keys in the box do this:
//   Down, Up        highlight the next or previous row; past either end,
//                   none, the text typed, and on to the other end, as Qt's
//                   and GTK's completers wrap (Page Down and Page Up go a
//                   page and stop at the ends)
//   Enter           chooses the highlighted row; with none highlighted it
//                   closes the list and goes on to the window (Calculate)
//   Escape          closes the list, and only the list
//   Tab, Alt+key    close the list and do what they do without it
// While it is closed, Down asks for it again (wanted()). A click on a row
// chooses it. Nothing is highlighted until Down or Up, and the list never has
// the focus, so a screen reader hears of no row that the screen does not show
// highlighted; what it says of the highlighted row (describeHighlight) is
// also what Where Am I finds in the box's description while it is
// highlighted.
#pragma once

#include <QObject>
#include <QStringList>

class QKeyEvent;
class QLineEdit;
class QListView;
class QStringListModel;

class SuggestionList : public QObject
{
    Q_OBJECT

public:
    // The list of box, owned by it. Its window is made on the first offer.
    explicit SuggestionList(QLineEdit *box);

    // Shows lines under the box, none highlighted, or closes the list for
    // none. Rows that are not choosable say something instead ("the place
    // list could not be read"): they are shown, never highlighted or chosen.
    // Returns false, and changes nothing, where the same lines are shown.
    bool offer(const QStringList &lines, bool choosable = true);
    void close();
    bool isOpen() const;

    QLineEdit *box() const { return edit; }
    QListView *view() const { return list; } // nullptr before the first offer
    int highlightedRow() const; // -1 for none
    int rowCount() const { return int(shown.size()); }

    // What a screen reader was told of the highlighted row ("Cambrai,
    // Hauts-de-France, France, 4 of 20"): the box's description begins with
    // it until the highlight moves or the list closes (SetListPosition).
    void describeHighlight(const QString &said);

signals:
    void chosen(int row);
    // Down, Up, Page Down, Page Up moved the highlight; row -1 for none.
    void highlighted(int row);
    // Escape, Tab or Shift+Tab closed the list (a choice, Enter, Alt+key or
    // a click do not: what follows them is said instead).
    void closedByKey();
    // Down in the box with the list closed: the owner offers its lines
    // again where the text has any.
    void wanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void highlight(int row);
    void choose(int row);
    void place();
    bool keyWhileClosed(const QKeyEvent *key);

    QLineEdit *const edit;
    QListView *list = nullptr;
    QStringListModel *model = nullptr;
    QStringList shown; // the lines on screen; empty when closed
    bool choosable = true;
};
