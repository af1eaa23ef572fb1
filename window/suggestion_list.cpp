#include "suggestion_list.h"

#include "box_accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>

#include <algorithm>

namespace {

// Rows shown at once; the list scrolls for more.
constexpr int kVisibleRows = 8;

} // namespace

SuggestionList::SuggestionList(QLineEdit *box) : QObject(box), edit(box)
{
    edit->installEventFilter(this);
}

bool SuggestionList::isOpen() const
{
    return list && list->isVisible();
}

int SuggestionList::highlightedRow() const
{
    if (!isOpen())
        return -1;
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool SuggestionList::offer(const QStringList &lines, bool rowsChoosable)
{
    if (lines == shown && rowsChoosable == choosable && isOpen() == !lines.isEmpty())
        return false;
    if (lines.isEmpty()) {
        close();
        return true;
    }
    if (!list) {
        // A window of its own, of the box's window, that takes no focus: a
        // tooltip's kind, which window managers neither decorate nor activate.
        list = new QListView(edit->window());
        list->setObjectName(QStringLiteral("suggestions"));
        list->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        list->setAttribute(Qt::WA_ShowWithoutActivating);
        list->setFocusPolicy(Qt::NoFocus);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        model = new QStringListModel(list);
        list->setModel(model);
        connect(list, &QListView::clicked, this,
                [this](const QModelIndex &index) { choose(index.row()); });
    }
    shown = lines;
    choosable = rowsChoosable;
    SetListPosition(edit, {});
    model->setStringList(lines); // a reset: no row current, none selected
    list->setSelectionMode(choosable ? QAbstractItemView::SingleSelection
                                     : QAbstractItemView::NoSelection);
    place();
    list->scrollToTop();
    if (!list->isVisible()) {
        list->show();
        // Qt tells assistive technologies of no window of a tooltip's kind
        // that appears (a screen reader would read it twice on Windows);
        // this one is a list, not read as a tooltip.
        QAccessibleEvent appeared(list, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appeared);
    }
    list->raise();
    return true;
}

// Below the box, from its left edge, as wide as the longest line; above it
// where the screen ends below.
void SuggestionList::place()
{
    const int frame = 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, list);
    const int rows = std::min<int>(kVisibleRows, int(shown.size()));
    const int scrollBar
            = int(shown.size()) > kVisibleRows ? list->verticalScrollBar()->sizeHint().width() : 0;
    const int width = std::max(edit->width(), list->sizeHintForColumn(0) + frame + scrollBar);
    const int height = rows * list->sizeHintForRow(0) + frame;
    QPoint at = edit->mapToGlobal(QPoint(0, edit->height()));
    if (const QScreen *screen = edit->screen()) {
        const QRect available = screen->availableGeometry();
        if (at.y() + height > available.bottom() + 1)
            at.setY(edit->mapToGlobal(QPoint(0, 0)).y() - height);
        at.setX(std::clamp(at.x(), available.left(),
                           std::max(available.left(), available.right() + 1 - width)));
    }
    list->setGeometry(QRect(at, QSize(width, height)));
}

void SuggestionList::close()
{
    shown.clear();
    SetListPosition(edit, {});
    if (list && list->isVisible()) {
        list->hide();
        model->setStringList({});
    }
}

void SuggestionList::describeHighlight(const QString &said)
{
    if (highlightedRow() >= 0)
        SetListPosition(edit, said);
}

void SuggestionList::highlight(int row)
{
    SetListPosition(edit, {}); // until the owner describes the new row
    if (row < 0) {
        list->selectionModel()->clear();
    } else {
        // Selected, never made current: the current row of a list is the
        // one that has the focus, and the focus stays in the box.
        const QModelIndex index = model->index(row, 0);
        list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(index);
    }
    emit highlighted(row);
}

void SuggestionList::choose(int row)
{
    if (!choosable || row < 0 || row >= int(shown.size()))
        return;
    close();
    emit chosen(row);
}

// Down in the box asks for the list again; taken where it opens.
bool SuggestionList::keyWhileClosed(const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Down
        || key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier
                                         | Qt::ShiftModifier))
        return false;
    emit wanted();
    return isOpen();
}

bool SuggestionList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edit)
        return false;
    if (!isOpen())
        return event->type() == QEvent::KeyPress && keyWhileClosed(static_cast<QKeyEvent *>(event));
    switch (event->type()) {
    case QEvent::FocusOut:
    case QEvent::Hide:
        close();
        return false;
    case QEvent::ShortcutOverride: {
        // An access key presses its button with the list closed.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::AltModifier)
            close();
        return false;
    }
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }

    const auto *key = static_cast<QKeyEvent *>(event);
    const int count = int(shown.size());
    const int current = highlightedRow();
    const int page = std::max(1, kVisibleRows - 1);
    if (!key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        switch (key->key()) {
        case Qt::Key_Down:
            if (choosable)
                highlight(current + 1 < count ? current + 1 : -1);
            return true;
        case Qt::Key_Up:
            if (choosable)
                highlight(current < 0 ? count - 1 : current - 1);
            return true;
        case Qt::Key_PageDown:
            if (choosable)
                highlight(std::min(count - 1, current + page));
            return true;
        case Qt::Key_PageUp:
            if (choosable)
                highlight(std::max(0, current - page));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (current >= 0) {
                choose(current);
                return true;
            }
            close(); // and the box, then the window, take the key
            return false;
        case Qt::Key_Escape:
            close();
            emit closedByKey();
            return true;
        default:
            break;
        }
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        close();
        emit closedByKey();
    } else if (key->modifiers() & Qt::AltModifier) {
        close();
    }
    return false;
}
