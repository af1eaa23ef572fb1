#include "writing.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <array>
#include <charconv>
#include <vector>

namespace Sentences {

QString ShortNumber(double x)
{
    std::array<char, 32> buffer {};
    // The shortest exact form of a double takes at most 24 characters, so 32 hold it and result.ec
    // need not be read. -0.0 compares equal to 0 and is replaced, which keeps a minus sign off
    // zero.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x == 0 ? 0 : x);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString CaptionText(const char *source)
{
    QString caption = QCoreApplication::translate("Form1", source);
    // The access key that CJK desktops write after the word, " (&C)".
    static const QRegularExpression trailingKey(QStringLiteral("\\s*[(（]&[^&][)）]$"));
    caption.remove(trailingKey);
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // "&x" shows x, "&&" shows "&"
        shown += caption[i];
    }
    return shown;
}

QString Caption(Form1Logic::Field field)
{
    return CaptionText(Form1Logic::Info(field).caption);
}

namespace {

constexpr std::size_t kLongestQuote = 24; // bytes

// The start of a text longer than kLongestQuote: no more than that, and
// not inside a UTF-8 sequence.
std::string StartOf(const std::string &text)
{
    std::size_t cut = kLongestQuote;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

} // namespace

QString QuotedText(const std::string &text)
{
    if (text.size() <= kLongestQuote)
        return QCoreApplication::translate("Messages", "\"%1\"", "a field's text")
                .arg(QString::fromStdString(text));
    return QCoreApplication::translate("Messages", "\"%1...\"", "the start of a long field text")
            .arg(QString::fromStdString(StartOf(text)));
}

QString ShortText(const std::string &text)
{
    if (text.size() <= kLongestQuote)
        return QString::fromStdString(text);
    return QCoreApplication::translate("Messages", "%1...",
                                       "the start of a long field text, not quoted")
            .arg(QString::fromStdString(StartOf(text)));
}

QString JoinLines(std::initializer_list<QString> lines)
{
    QString joined;
    for (const QString &line : lines)
        if (!line.isEmpty())
            joined += (joined.isEmpty() ? QString() : QStringLiteral("\n")) + line;
    return joined;
}

namespace {

// Whether a character is written twice as wide as a Latin letter, as East
// Asian scripts are (Unicode's East Asian Width W and F, their main blocks);
// half of a surrogate pair of those planes counts one column, the pair two.
bool IsWide(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF)
            || (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF)
            || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
            || (u >= 0xFFE0 && u <= 0xFFE6);
}

} // namespace

int Columns(const QString &text)
{
    int columns = 0;
    for (const QChar c : text)
        columns += IsWide(c) ? 2 : 1;
    return columns;
}

QString Wrapped(const QString &text, int width)
{
    // A piece of a line: a blank-separated word, or where a word of a script
    // written without blanks (Chinese, Japanese) may break by Unicode's line
    // breaking, a part of one; glued pieces join without a blank.
    struct Piece
    {
        QString text;
        bool glued;
    };
    QString wrapped;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            wrapped += u'\n';
        std::vector<Piece> pieces;
        for (const QString &word : lines[i].split(u' ', Qt::SkipEmptyParts)) {
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
            qsizetype from = 0;
            while (breaks.toNextBoundary() != -1) {
                const qsizetype at = breaks.position();
                if (at < word.size() && !IsWide(word[at - 1]) && !IsWide(word[at]))
                    continue; // within Latin, Cyrillic, Arabic... only blanks break
                pieces.push_back({ word.mid(from, at - from), from > 0 });
                from = at;
            }
        }
        int lineColumns = 0;
        for (const Piece &piece : pieces) {
            const int columns = Columns(piece.text);
            const int blank = piece.glued ? 0 : 1;
            if (lineColumns > 0 && lineColumns + blank + columns > width) {
                wrapped += u'\n';
                lineColumns = 0;
            } else if (lineColumns > 0 && blank) {
                wrapped += u' ';
                ++lineColumns;
            }
            wrapped += piece.text;
            lineColumns += columns;
        }
    }
    return wrapped;
}

} // namespace Sentences
