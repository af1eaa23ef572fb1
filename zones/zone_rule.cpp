// POSIX TZ rules ("CET-1CEST,M3.5.0,M10.5.0/3"), as TZ values and zone
// files' footers write them: read whole or not at all.
#include "zone_data.h"

#include <optional>
#include <string_view>

namespace Zones {

namespace {

// Reads the text of a POSIX TZ rule, whole or not at all.
class RuleReader
{
public:
    // The view is not copied, so the characters must outlive the reader.
    RuleReader(std::string_view rule, int changeHours) : text(rule), maxChangeHours(changeHours) { }

    // Works left to right through the shared position `at`. A helper that fails may already have
    // consumed characters, so every failure ends the read instead of trying another form.
    std::optional<ZoneRule> Read()
    {
        ZoneRule rule;
        const std::optional<int> standard = NameAndOffset();
        if (!standard)
            return std::nullopt;
        rule.standard = *standard;
        // "UTC0" ends here: hasSummer stays false, and start and end keep defaults that mean
        // nothing.
        if (at == text.size())
            return rule;
        if (!Name())
            return std::nullopt;
        rule.hasSummer = true;
        // One hour ahead unless an offset follows: "CET-1CEST" gives 3600 and 7200.
        rule.summer = rule.standard + 3600;
        // Whatever follows the name other than a comma must be an offset: "EST5EDT4" reads 14400
        // here and stores -14400.
        if (at < text.size() && text[at] != ',') {
            const std::optional<int> summer = Hms(24, true);
            if (!summer)
                return std::nullopt;
            rule.summer = -*summer;
        }
        if (at == text.size()) {
            // No dates: the C library's default, the United States' rule.
            rule.start = { ZoneRule::Change::Form::MonthWeekDay, 0, 3, 2, 7200 };
            // Fields run form, weekday, month, week, seconds: the first Sunday (0) of November at
            // 2:00.
            rule.end = { ZoneRule::Change::Form::MonthWeekDay, 0, 11, 1, 7200 };
            return rule;
        }
        // The order of the operands is the order of the text, since each consumes its part. The
        // last test refuses anything left after the second date.
        if (!Take(',') || !Change(rule.start) || !Take(',') || !Change(rule.end)
            || at != text.size())
            return std::nullopt;
        return rule;
    }

private:
    std::optional<int> NameAndOffset()
    {
        if (!Name())
            return std::nullopt;
        const std::optional<int> offset = Hms(24, true);
        if (!offset)
            return std::nullopt;
        return -*offset; // POSIX counts hours west of UT
    }

    // "CET", or "<+0330>" with letters, digits and signs; three or more.
    bool Name()
    {
        std::size_t length = 0;
        if (Take('<')) {
            // The brackets let a name hold digits and signs, which would otherwise start the
            // offset; they don't count towards the length.
            while (at < text.size() && (IsAlnum(text[at]) || text[at] == '+' || text[at] == '-'))
                ++at, ++length;
            return Take('>') && length >= 3;
        }
        while (at < text.size() && IsAlpha(text[at]))
            ++at, ++length;
        return length >= 3;
    }

    // [+-]hh[:mm[:ss]], hours 0..maxHours, in seconds.
    std::optional<int> Hms(int maxHours, bool signAllowed)
    {
        int sign = 1;
        if (signAllowed && at < text.size() && (text[at] == '+' || text[at] == '-'))
            sign = text[at++] == '-' ? -1 : 1;
        // Three digits leave room for 167; the maximum then refuses "25" where 24 is the limit.
        const std::optional<int> hours = Number(3, maxHours);
        if (!hours)
            return std::nullopt;
        int seconds = *hours * 3600;
        // Minutes come first, so seconds can't appear without them. A colon with no number after
        // it refuses the whole text.
        for (const int unit : { 60, 1 }) {
            if (!Take(':'))
                break;
            const std::optional<int> part = Number(2, 59);
            if (!part)
                return std::nullopt;
            seconds += *part * unit;
        }
        // The sign covers the sum: "-3:30" is -(10800 + 1800) = -12600.
        return sign * seconds;
    }

    // Jn, n or Mm.w.d, then [/time].
    bool Change(ZoneRule::Change &change)
    {
        using Form = ZoneRule::Change::Form;
        // J60 is 1 March in every year; a plain 59 is 29 February in leap years and 1 March in
        // others.
        if (Take('J')) {
            const std::optional<int> day = Number(3, 365);
            if (!day || *day < 1)
                return false;
            change.form = Form::Julian;
            change.day = *day;
        } else if (Take('M')) {
            const std::optional<int> month = Number(2, 12);
            if (!month || *month < 1 || !Take('.'))
                return false;
            const std::optional<int> week = Number(1, 5);
            if (!week || *week < 1 || !Take('.'))
                return false;
            const std::optional<int> day = Number(1, 6);
            if (!day)
                return false;
            // The text puts the weekday last, the struct first: "M10.5.0" becomes day 0, month 10,
            // week 5.
            change = { Form::MonthWeekDay, *day, *month, *week, 7200 };
        } else {
            // An unknown letter ends up here too and is refused, as Number finds no digit.
            const std::optional<int> day = Number(3, 365);
            if (!day)
                return false;
            change.form = Form::ZeroBased;
            change.day = *day;
        }
        change.seconds = 7200;
        if (Take('/')) {
            // Signed times come only with the wider limit: "/-1" is then -3600, 23:00 the day
            // before.
            const std::optional<int> time = Hms(maxChangeHours, maxChangeHours > 24);
            if (!time)
                return false;
            change.seconds = *time;
        }
        return true;
    }

    // 1..digits decimal digits, at most max.
    std::optional<int> Number(std::size_t digits, int max)
    {
        // Callers ask for at most three digits, so the value stays below 1000 and can't overflow.
        // A surplus digit stays unread and fails the caller's next step: "M3.10.0" reads week 1,
        // then meets "0" instead of ".".
        int value = 0;
        std::size_t read = 0;
        while (read < digits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at++] - '0');
            ++read;
        }
        if (read == 0 || value > max)
            return std::nullopt;
        return value;
    }

    // Moves only on a match, so callers can try one character after another; at the end of the
    // text it is simply false.
    bool Take(char ch)
    {
        if (at < text.size() && text[at] == ch) {
            ++at;
            return true;
        }
        return false;
    }

    // Plain ASCII ranges, so the locale has no say and negative char values are harmless.
    static bool IsAlpha(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
    static bool IsAlnum(char ch) { return IsAlpha(ch) || (ch >= '0' && ch <= '9'); }

    std::string_view text;
    int maxChangeHours;
    // Next character to read; never passes text.size(), as each step forward is checked first.
    std::size_t at = 0;
};

} // namespace

std::optional<ZoneRule> ParseRule(std::string_view text, int maxChangeHours)
{
    // The result holds numbers only, so `text` need not outlast the call.
    return RuleReader(text, maxChangeHours).Read();
}

} // namespace Zones
