#include "place_completion.h"

#include "place_lines.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>

#include <algorithm>

namespace {

// Rows offered at most; the list shows eight and scrolls.
constexpr std::size_t kMostPlaces = 20;

} // namespace

PlaceCompletion::PlaceCompletion(QObject *parent, std::initializer_list<QLineEdit *> boxes)
    : QObject(parent)
{
    lists.reserve(boxes.size());
    for (QLineEdit *box : boxes)
        lists.push_back({ box, nullptr, nullptr, {} });
    for (List &list : lists)
        connect(list.box, &QLineEdit::textEdited, this, [this, &list] { update(list); });
}

// The list's widgets are made on the first letter typed into its box, so that
// the window opens as fast as without them.
void PlaceCompletion::attach(List &list)
{
    list.model = new QStringListModel(this);
    // Attached with setWidget, not QLineEdit::setCompleter: the box's text
    // changes only when a place is chosen, never while one is highlighted.
    list.completer = new QCompleter(list.model, this);
    list.completer->setWidget(list.box);
    list.completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    list.completer->setMaxVisibleItems(8);
    list.completer->popup()->installEventFilter(this);
    connect(list.completer, qOverload<const QModelIndex &>(&QCompleter::highlighted), this,
            [this](const QModelIndex &index) { emit announced(index.data().toString()); });
    connect(list.completer, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            [this, &list](const QModelIndex &index) {
                if (index.isValid() && std::size_t(index.row()) < list.places.size())
                    emit chosen(list.places[std::size_t(index.row())]);
            });
}

void PlaceCompletion::update(List &list)
{
    const std::string text = list.box->text().toStdString();
    if (!Places::BeginsWithLetter(text)) {
        if (list.completer)
            list.completer->popup()->hide();
        return;
    }
    if (!list.completer)
        attach(list);
    QAbstractItemView *popup = list.completer->popup();
    // The first letter starts the load; the list follows once it is there.
    loader.Start([this] {
        QMetaObject::invokeMethod(this, &PlaceCompletion::catalogueLoaded, Qt::QueuedConnection);
    });
    const std::shared_ptr<const Places::Catalogue> catalogue = loader.Get();
    if (!catalogue)
        return;

    const Places::SearchResult found = catalogue->Search(text, kMostPlaces);
    list.places.clear();
    QStringList lines;
    for (const Places::Match &match : found.matches) {
        list.places.push_back(match.place);
        lines << (found.approximate ? Sentences::ApproximatePlaceLine(match.place)
                                    : Sentences::PlaceLine(match.place));
    }
    list.model->setStringList(lines);
    if (lines.isEmpty()) {
        popup->hide();
        return;
    }
    // As wide as its longest line, from the box's left edge.
    const int frame = 2 * popup->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, popup);
    const int width = std::max(list.box->width(),
                               popup->sizeHintForColumn(0) + frame
                                       + popup->verticalScrollBar()->sizeHint().width());
    list.completer->complete(QRect(0, 0, width, list.box->height()));
    // Nothing highlighted until Down or Up: Enter then still presses Calculate.
    popup->selectionModel()->clear();
    emit announced(Sentences::ListAnnouncement(list.places));
}

void PlaceCompletion::catalogueLoaded()
{
    for (List &list : lists)
        if (list.completer && list.box->hasFocus())
            update(list);
}

PlaceCompletion::List *PlaceCompletion::listOfPopup(QObject *popup)
{
    const auto found = std::find_if(lists.begin(), lists.end(), [popup](const List &l) {
        return l.completer && l.completer->popup() == popup;
    });
    return found == lists.end() ? nullptr : &*found;
}

namespace {

// The button of the window whose access key ("&Calculate": Alt+C) the key is.
QAbstractButton *AccessKeyButton(const QWidget *window, const QKeyEvent *key)
{
    if (!(key->modifiers() & Qt::AltModifier))
        return nullptr;
    const QKeySequence pressed(key->keyCombination());
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        if (button->isVisible() && button->isEnabled()
            && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    return nullptr;
}

} // namespace

// While the list is open its window takes the keys, and QCompleter hands
// them to the box directly, past the window: without this, Enter with
// nothing highlighted would only close the list, and an access key would
// press its button behind the open list, or, where the window system's
// shortcut context excludes the window under a popup, not at all.
bool PlaceCompletion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    List *list = listOfPopup(watched);
    if (!list)
        return false;
    QAbstractItemView *popup = list->completer->popup();
    const auto *key = static_cast<QKeyEvent *>(event);

    if (QAbstractButton *button = AccessKeyButton(list->box->window(), key)) {
        popup->hide();
        // Closed before the shortcut is looked up, the window's own shortcut
        // presses the button; a key press that comes here found none.
        if (event->type() == QEvent::KeyPress)
            button->animateClick();
        return event->type() == QEvent::KeyPress;
    }
    if (event->type() == QEvent::KeyPress
        && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && popup->selectionModel()->selectedIndexes().isEmpty()) {
        popup->hide();
        // As if the list had not been there: the box, then its window.
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(list->box, &again);
        return true;
    }
    return false;
}
