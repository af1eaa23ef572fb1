#include "writing.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <charconv>

namespace Sentences {

QString ShortNumber(double x)
{
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x == 0 ? 0 : x);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString Caption(Form1Logic::Field field)
{
    return QCoreApplication::translate("Form1", Form1Logic::Info(field).caption);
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

QString Wrapped(const QString &text, int width)
{
    QString wrapped;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            wrapped += u'\n';
        qsizetype lineLength = 0;
        for (const QString &word : lines[i].split(u' ', Qt::SkipEmptyParts)) {
            if (lineLength > 0 && lineLength + 1 + word.size() > width) {
                wrapped += u'\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                wrapped += u' ';
                ++lineLength;
            }
            wrapped += word;
            lineLength += word.size();
        }
    }
    return wrapped;
}

} // namespace Sentences
