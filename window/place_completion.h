// The list of places under Lat or Lon: a text that begins with a letter is
// looked up in the GeoNames catalogue (loaded once, on the first letter, on a
// thread of its own) and the matching places are offered below the box.
// Choosing one (Down then Enter, or a click) emits chosen(); the window writes
// the fields. Where no suggestion is chosen the box keeps what was typed, and
// the keys do what they do without the list: Enter with nothing highlighted
// presses the default button, access keys press their buttons, Escape closes
// the list only.
#pragma once

#include "search.h"

#include <QObject>

#include <vector>

class QCompleter;
class QLineEdit;
class QStringListModel;

class PlaceCompletion : public QObject
{
    Q_OBJECT

public:
    PlaceCompletion(QObject *parent, std::initializer_list<QLineEdit *> boxes);

    // The catalogue behind the lists (for the tests and the benchmark).
    const Places::CatalogueLoader &catalogue() const { return loader; }

signals:
    void chosen(const Places::Place &place);
    // What a screen reader should hear wherever the focus is: the list as
    // it opens or changes, the place highlighted in it.
    void announced(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct List
    {
        QLineEdit *box;
        QCompleter *completer; // nullptr until the first letter
        QStringListModel *model;
        std::vector<Places::Place> places; // the model's rows
    };

    void attach(List &list);
    void update(List &list);
    void catalogueLoaded();
    List *listOfPopup(QObject *popup);

    std::vector<List> lists; // never resized: the connections hold its elements
    Places::CatalogueLoader loader;
};
