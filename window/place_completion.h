// The places offered under Lat and Lon: a text that begins with a letter is
// looked up in the place catalogue (loaded once, on the first letter, on a
// thread of its own) and the matching places are offered in a
// SuggestionList below the box. Choosing one emits chosen(); the window
// writes the fields. Where no place is chosen the box keeps what was typed.
// What a screen reader should hear of the list is emitted as announced():
// one short sentence when the list opens, changes or closes for want of a
// match or by Escape or Tab, with the count shown where more match, and the
// place highlighted with its position, or the text typed where Down or Up
// went past either end. Down in a box whose list is closed opens it again.
#pragma once

#include "search.h"

#include <QObject>

#include <memory>
#include <vector>

class QLineEdit;
class SuggestionList;

class PlaceCompletion : public QObject
{
    Q_OBJECT

public:
    PlaceCompletion(QObject *parent, std::initializer_list<QLineEdit *> boxes);

    // The catalogue behind the lists (for the tests and the benchmark).
    const Places::CatalogueLoader &catalogue() const { return loader; }

signals:
    void chosen(const Places::Place &place);
    void announced(const QString &text);

private:
    struct List
    {
        QLineEdit *box;
        SuggestionList *suggestions; // nullptr until the first letter
        std::vector<Places::Place> places; // the rows shown
        bool saidNoMatch; // "no place matches" said for the text as it is
        // A letter came before the catalogue: the load's end offers the list.
        // A list offered from the catalogue since waits no more, and the load's
        // notice, however late it is handled, leaves it as the keys left it.
        bool awaitingCatalogue;
    };

    void update(List &list);
    void sayHighlight(List &list, int row);
    void catalogueLoaded();

    std::vector<List> lists; // never resized: the connections hold its elements
    Places::CatalogueLoader loader;
};
