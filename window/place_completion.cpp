#include "place_completion.h"

#include "place_lines.h"
#include "suggestion_list.h"

#include <QLineEdit>
#include <QStringList>

namespace {

// Rows offered at most; the list shows eight and scrolls. A letter's search
// for at most 20 places is answered from the index's first rows, without a
// walk of its keys (places/place_index.h).
constexpr std::size_t kMostPlaces = 20;

} // namespace

PlaceCompletion::PlaceCompletion(QObject *parent, std::initializer_list<QLineEdit *> boxes)
    : QObject(parent)
{
    lists.reserve(boxes.size());
    for (QLineEdit *box : boxes)
        lists.push_back({ box, nullptr, {}, false, false });
    for (List &list : lists)
        connect(list.box, &QLineEdit::textEdited, this, [this, &list] { update(list); });
}

void PlaceCompletion::update(List &list)
{
    const std::string text = list.box->text().toStdString();
    list.awaitingCatalogue = false;
    if (!Places::BeginsWithLetter(text)) {
        // A number: no list, and nothing to say.
        if (list.suggestions)
            list.suggestions->close();
        list.places.clear();
        list.saidNoMatch = false;
        return;
    }
    // The list's window is made on the first letter typed into its box, so
    // that the window opens as fast as without it.
    if (!list.suggestions) {
        list.suggestions = new SuggestionList(list.box);
        connect(list.suggestions, &SuggestionList::chosen, this, [this, &list](int row) {
            if (std::size_t(row) < list.places.size())
                emit chosen(list.places[std::size_t(row)]);
        });
        connect(list.suggestions, &SuggestionList::highlighted, this,
                [this, &list](int row) { sayHighlight(list, row); });
        connect(list.suggestions, &SuggestionList::closedByKey, this,
                [this] { emit announced(Sentences::PlaceListClosed()); });
        connect(list.suggestions, &SuggestionList::wanted, this, [this, &list] { update(list); });
    }
    // The first letter starts the load; the list follows once it is there.
    loader.Start([this] {
        QMetaObject::invokeMethod(this, &PlaceCompletion::catalogueLoaded, Qt::QueuedConnection);
    });
    const std::shared_ptr<const Places::Catalogue> catalogue = loader.Get();
    if (!catalogue) {
        list.awaitingCatalogue = true;
        return;
    }
    if (catalogue->error() || catalogue->size() == 0) {
        list.places.clear();
        const QString unread = Sentences::PlaceListUnread(
                catalogue->error() ? Sentences::CatalogueFault(*catalogue->error()) : QString());
        if (list.suggestions->offer({ unread }, false))
            emit announced(unread);
        return;
    }

    const Places::SearchResult found = catalogue->Search(text, kMostPlaces);
    list.places.clear();
    if (found.error) {
        // The index changed or broke since the open: said in the list.
        const QString unread = Sentences::PlaceListUnread(Sentences::CatalogueFault(*found.error));
        if (list.suggestions->offer({ unread }, false))
            emit announced(unread);
        return;
    }
    QStringList lines;
    for (const Places::Match &match : found.matches) {
        list.places.push_back(match.place);
        lines << (found.approximate ? Sentences::ApproximatePlaceLine(match.place)
                                    : Sentences::PlaceLine(match.place));
    }
    const std::size_t count = found.total;
    if (lines.isEmpty()) {
        list.suggestions->close();
        // Said once, as the list closes or a text finds none, until the text
        // finds places again.
        if (!list.saidNoMatch)
            emit announced(Sentences::NoPlaceMatches());
        list.saidNoMatch = true;
        return;
    }
    list.saidNoMatch = false;
    if (list.suggestions->offer(lines))
        emit announced(Sentences::ListAnnouncement(count, list.places.front(), list.places.size()));
}

// The row Down or Up highlighted, with its position, or the box's own text
// where they went past either end.
void PlaceCompletion::sayHighlight(List &list, int row)
{
    if (row < 0) {
        emit announced(Sentences::NoPlaceHighlighted(list.box->text().toStdString()));
        return;
    }
    if (std::size_t(row) >= list.places.size())
        return;
    const QString said = Sentences::RowAnnouncement(list.places[std::size_t(row)], row,
                                                    int(list.places.size()));
    list.suggestions->describeHighlight(said);
    emit announced(said);
}

// Handled on the window's thread, maybe well after the catalogue was there
// for the letters typed since: only a list still waiting for it is offered.
void PlaceCompletion::catalogueLoaded()
{
    for (List &list : lists)
        if (list.awaitingCatalogue && list.box->hasFocus())
            update(list);
}
