#include "writing.h"

#include <QCoreApplication>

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

QString JoinLines(std::initializer_list<QString> lines)
{
    QString joined;
    for (const QString &line : lines)
        if (!line.isEmpty())
            joined += (joined.isEmpty() ? QString() : QStringLiteral("\n")) + line;
    return joined;
}

} // namespace Sentences
