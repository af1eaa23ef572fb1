#include "fit_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// The width the text may take: the box less BoxChrome and its text margins.
double TextSpace(const QLineEdit *box)
{
    const QMargins margins = box->textMargins();
    return box->width() - BoxChrome(box) - margins.left() - margins.right();
}

double WidestAdvance(QFont font, const QString &text)
{
    font.setItalic(false);
    const double upright = QFontMetricsF(font).horizontalAdvance(text);
    font.setItalic(true);
    return std::max(upright, QFontMetricsF(font).horizontalAdvance(text));
}

// Beyond this many characters no text fits any box at the smallest font.
constexpr qsizetype kLongestFitted = 256;

void Fit(QLineEdit *box)
{
    const QWidget *window = box->window();
    QFont font = window->font();
    font.setItalic(box->font().italic());
    const QString text = box->text();
    const double space = TextSpace(box);
    const bool points = font.pointSizeF() > 0;
    const double base = points ? font.pointSizeF() : font.pixelSize();
    // A font in pixels gets the smallest one of about the same height.
    const double smallest = points ? kSmallestFitPoints
                                   : std::ceil(kSmallestFitPoints * box->logicalDpiY() / 72.0);
    const auto sized = [&](double size) {
        QFont at = font;
        if (points)
            at.setPointSizeF(size);
        else
            at.setPixelSize(int(size));
        return at;
    };
    double size = base;
    if (text.size() > kLongestFitted) {
        size = std::min(base, smallest);
    } else {
        const double wide = WidestAdvance(font, text);
        if (wide > space && wide > 0) {
            // Widths grow about as the size: start near the size that fits,
            // on a half-point step, and step down until it does.
            const double step = points ? 0.5 : 1;
            size = std::floor(base * space / wide / step) * step;
            size = std::clamp(size, std::min(base, smallest), base);
            while (size - step >= smallest && WidestAdvance(sized(size), text) > space)
                size -= step;
        }
    }
    const QFont chosen = size == base ? font : sized(size);
    if (chosen != box->font())
        box->setFont(chosen);
}

// QLineEdit::initStyleOption() is protected; a pointer to it, taken through
// a class that makes it public, calls it on any line edit.
struct StyleOptionAccess : QLineEdit
{
    using QLineEdit::initStyleOption;
};

bool ShownCut(const QLineEdit *box)
{
    return !box->hasFocus() && !TextFits(box);
}

// The box as Qt draws it without focus, with the start of its text and an
// ellipsis in place of the text.
void PaintCut(QLineEdit *box)
{
    QPainter painter(box);
    QStyleOptionFrame option;
    (box->*(&StyleOptionAccess::initStyleOption))(&option);
    box->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, box);
    QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    text = text.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
    painter.setFont(box->font());
    painter.setPen(box->palette().color(box->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                        QPalette::Text));
    const QString shown
            = QFontMetrics(box->font()).elidedText(box->text(), Qt::ElideRight, text.width());
    // Where a right-to-left layout puts the text's start on the right.
    const Qt::Alignment alignment
            = QStyle::visualAlignment(box->layoutDirection(), box->alignment());
    painter.drawText(text,
                     int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter)
                             | Qt::TextSingleLine,
                     shown);
}

class CutTextShower : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::Paint && ShownCut(box)) {
            PaintCut(box);
            return true;
        }
        if (event->type() == QEvent::ToolTip && ShownCut(box)) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), ShownToolTip(box),
                               box);
            return true;
        }
        return false;
    }
};

} // namespace

void KeepTextWhole(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { Fit(box); });
    box->installEventFilter(new CutTextShower(box));
    Fit(box);
}

QString ShownToolTip(const QLineEdit *box)
{
    if (TextFits(box))
        return box->toolTip();
    return box->toolTip().isEmpty() ? box->text() : box->text() + u'\n' + box->toolTip();
}

int BoxChrome(const QLineEdit *box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    return 2 * (2 + frame) + 1;
}

bool TextFits(const QLineEdit *box)
{
    return WidestAdvance(box->font(), box->text()) <= TextSpace(box);
}
