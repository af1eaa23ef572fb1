/*
 * Looks up the altitudes matching the box's text after each edit. Without a match update() closes
 * the list; otherwise it keeps the matches in choices and offers a line for each. The list reports
 * only row numbers, so lines and choices must stay in the same order.
 */
#include "altitude_completion.h"

#include "altitude_lines.h"
#include "search.h"
#include "suggestion_list.h"

#include <QLineEdit>
#include <QStringList>

AltitudeCompletion::AltitudeCompletion(QLineEdit *altBox) : QObject(altBox), box(altBox)
{
    // textEdited is not emitted for setText(), so writing a chosen altitude into the box starts no
    // new search.
    connect(box, &QLineEdit::textEdited, this, &AltitudeCompletion::update);
}

void AltitudeCompletion::update()
{
    const std::string text = box->text().toStdString();
    std::vector<Form1Logic::AltitudeChoice> found = Form1Logic::AltitudeChoices(
            Sentences::AltitudeTyped(box->text()), Sentences::AltitudeNames());
    if (found.empty()) {
        if (suggestions)
            suggestions->close();
        choices.clear();
        // A number is no search: only a name that finds nothing is said.
        const bool named = Places::BeginsWithLetter(text);
        if (named && !saidNoMatch)
            emit announced(Sentences::NoAltitudeMatches());
        // Typing on through names without a match is announced once; a match or a text that is no
        // name rearms it.
        saidNoMatch = named;
        return;
    }
    saidNoMatch = false;
    if (!suggestions) {
        suggestions = new SuggestionList(box);
        connect(suggestions, &SuggestionList::chosen, this, [this](int row) {
            if (std::size_t(row) >= choices.size())
                return;
            // A screen reader reads the box's new text itself: it has the focus.
            box->setText(QString::fromStdString(choices[std::size_t(row)].altText));
        });
        connect(suggestions, &SuggestionList::highlighted, this, [this](int row) {
            if (row >= 0 && std::size_t(row) < choices.size())
                emit announced(Sentences::AltitudeRowAnnouncement(choices[std::size_t(row)], row,
                                                                  int(choices.size())));
        });
    }
    QStringList lines;
    for (const Form1Logic::AltitudeChoice &choice : found)
        lines << Sentences::AltitudeChoiceLine(choice);
    // Replaced before the offer, so that a row the new list reports finds its own altitude.
    choices = std::move(found);
    if (suggestions->offer(lines))
        emit announced(Sentences::AltitudeListAnnouncement(choices.size(), choices.front()));
}
