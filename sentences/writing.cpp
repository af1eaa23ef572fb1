#include "writing.h"

#include <QCoreApplication>
#include <QRegularExpression>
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

QString QuotedText(const std::string &text)
{
    constexpr std::size_t longest = 24;
    if (text.size() <= longest)
        return QCoreApplication::translate("Messages", "\"%1\"", "a field's text")
                .arg(QString::fromStdString(text));
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // not inside a UTF-8 sequence
    return QCoreApplication::translate("Messages", "\"%1...\"", "the start of a long field text")
            .arg(QString::fromStdString(text.substr(0, cut)));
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
