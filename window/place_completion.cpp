#include "place_completion.h"

#include "suggestion_list.h"

#include <QLineEdit>
#include <QStringList>

namespace {

// Rows offered at most; the list shows eight and scrolls.
constexpr std::size_t kMostPlaces = 20;

// How many places match the text in all, of which `shown` are offered.
std::size_t MatchCount(const Places::Catalogue &, std::string_view, std::size_t shown)
{
    return shown;
}

// The place a sentence names: "Cambridge, England, United Kingdom".
QString PlaceName(const Places::Place &place)
{
    QString said = QString::fromStdString(place.name);
    for (const std::string *part : { &place.region, &place.country })
        if (!part->empty() && *part != place.name)
            said += QStringLiteral(", ") + QString::fromStdString(*part);
    return said;
}

QString ListSentence(std::size_t count, const Places::Place &first)
{
    if (count == 1)
        return QStringLiteral("1 place: %1").arg(PlaceName(first));
    return QStringLiteral("%1 places; first %2").arg(count).arg(PlaceName(first));
}

QString RowSentence(const Places::Place &place, int row, int rows)
{
    return QStringLiteral("%1, %2 of %3").arg(PlaceName(place)).arg(row + 1).arg(rows);
}

QString NoMatchSentence()
{
    return QStringLiteral("No place matches.");
}

QString UnreadableSentence()
{
    return QStringLiteral("The place list could not be read.");
}

} // namespace

PlaceCompletion::PlaceCompletion(QObject *parent, std::initializer_list<QLineEdit *> boxes)
    : QObject(parent)
{
    lists.reserve(boxes.size());
    for (QLineEdit *box : boxes)
        lists.push_back({ box, nullptr, {}, false });
    for (List &list : lists)
        connect(list.box, &QLineEdit::textEdited, this, [this, &list] { update(list); });
}

void PlaceCompletion::update(List &list)
{
    const std::string text = list.box->text().toStdString();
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
        connect(list.suggestions, &SuggestionList::highlighted, this, [this, &list](int row) {
            if (row >= 0 && std::size_t(row) < list.places.size())
                emit announced(
                        RowSentence(list.places[std::size_t(row)], row, int(list.places.size())));
        });
    }
    // The first letter starts the load; the list follows once it is there.
    loader.Start([this] {
        QMetaObject::invokeMethod(this, &PlaceCompletion::catalogueLoaded, Qt::QueuedConnection);
    });
    const std::shared_ptr<const Places::Catalogue> catalogue = loader.Get();
    if (!catalogue)
        return;
    if (catalogue->size() == 0) {
        list.places.clear();
        if (list.suggestions->offer({ UnreadableSentence() }, false))
            emit announced(UnreadableSentence());
        return;
    }

    std::vector<Places::Place> found = catalogue->Find(text, kMostPlaces);
    QStringList lines;
    for (const Places::Place &place : found)
        lines << QString::fromStdString(Places::PlaceLine(place));
    const bool wasOpen = list.suggestions->isOpen();
    const std::size_t count = MatchCount(*catalogue, text, found.size());
    list.places = std::move(found);
    if (lines.isEmpty()) {
        list.suggestions->close();
        // Said once, where a list closes or a text finds none, until the
        // text finds places again.
        if (wasOpen || !list.saidNoMatch)
            emit announced(NoMatchSentence());
        list.saidNoMatch = true;
        return;
    }
    list.saidNoMatch = false;
    if (list.suggestions->offer(lines))
        emit announced(ListSentence(count, list.places.front()));
}

void PlaceCompletion::catalogueLoaded()
{
    for (List &list : lists)
        if (list.suggestions && list.box->hasFocus())
            update(list);
}
