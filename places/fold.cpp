/*
 * Reduces a name to its search form one character at a time, with Builder holding back each
 * separator until the next letter shows what it amounts to. ASCII text goes straight through
 * FoldAscii. Other text is first made valid UTF-8, has its umlauts spelled out if asked, and is
 * then case folded and decomposed, in that order. The loop over the decomposed text hands its
 * ASCII characters to the same FoldAscii, so both routes treat letters, joiners and breaks alike.
 */
#include "fold.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace Places {

namespace {

// GLib allocates these strings, so they are released with g_free and not with delete.
struct GFreeDeleter
{
    void operator()(gchar *text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFreeDeleter>;

bool IsJoiner(gunichar c)
{
    switch (c) {
    case '\'':
    case '.':
    case '`':
    case 0x00B4: // acute accent
    case 0x02B9: // modifier letter prime
    case 0x02BB: // modifier letter turned comma ("Hawaiʻi")
    case 0x02BC: // modifier letter apostrophe
    case 0x02BE:
    case 0x02BF:
    case 0x2018:
    case 0x2019:
    case 0x2032:
        return true;
    default:
        return false;
    }
}

// Latin letters (case folded, decomposed) that have no decomposition to a base
// letter: how they are written in ASCII.
const char *LatinInAscii(gunichar c)
{
    switch (c) {
    case 0x0131:
        return "i"; // ı
    case 0x0111:
        return "d"; // đ
    case 0x00F0:
        return "d"; // ð
    case 0x0259:
        return "e"; // ə
    case 0x01DD:
        return "e"; // ǝ
    case 0x025B:
        return "e"; // ɛ
    case 0x00DF:
        return "ss"; // ß (case folding makes it "ss" already)
    case 0x00F8:
        return "o"; // ø
    case 0x0254:
        return "o"; // ɔ
    case 0x0142:
        return "l"; // ł
    case 0x0140:
        return "l"; // ŀ
    case 0x00E6:
        return "ae"; // æ
    case 0x0153:
        return "oe"; // œ
    case 0x00FE:
        return "th"; // þ
    case 0x0127:
        return "h"; // ħ
    case 0x0167:
        return "t"; // ŧ
    case 0x014B:
        return "n"; // ŋ
    case 0x0138:
        return "k"; // ĸ
    case 0x017F:
        return "s"; // ſ
    case 0x0192:
        return "f"; // ƒ
    case 0x0188:
        return "c"; // ƈ
    case 0x0253:
        return "b"; // ɓ
    case 0x0257:
        return "d"; // ɗ
    case 0x01B4:
        return "y"; // ƴ
    case 0x0199:
        return "k"; // ƙ
    case 0x0268:
        return "i"; // ɨ
    case 0x0289:
        return "u"; // ʉ
    case 0x0292:
        return "z"; // ʒ
    case 0x01B6:
        return "z"; // ƶ
    case 0x0180:
        return "b"; // ƀ
    case 0x0247:
        return "e"; // ɇ
    default:
        return nullptr;
    }
}

// Remembers in `pending` the separator seen since the last letter and writes nothing for it until
// another letter follows. Breaks at either end therefore vanish, and a run of them becomes one
// blank.
class Builder
{
public:
    Folded out;

    void letter(std::string_view piece)
    {
        if (pending == Pending::Blank && !out.text.empty()) {
            out.text += ' ';
            letters = 0;
        } else if (pending == Pending::Elision && letters == 1) {
            // An elision: "l'aquila", "n'djamena", "o'brien".
            out.joinedStarts.push_back(std::uint32_t(out.text.size()));
            // Counting starts again after an elision, so "d'l'a" becomes "dla" with the offsets 1
            // and 2.
            letters = 0;
        }
        pending = Pending::None;
        out.text += piece;
        // Counts calls, not bytes: "æ" adds the two bytes "ae" but is one letter, so an apostrophe
        // after it is still an elision.
        ++letters;
    }
    // A blank replaces a waiting joiner, and join() does not replace a waiting blank: "o' b" and
    // "o 'b" both give "o b".
    void blank() { pending = Pending::Blank; }
    // An apostrophe (`elides`) or a point inside a word.
    void join(bool elides)
    {
        // The first joiner of a run decides: in "a.'b" the point came first, so no elision is
        // recorded.
        if (pending == Pending::None)
            pending = elides ? Pending::Elision : Pending::Join;
    }

private:
    enum class Pending { None, Join, Elision, Blank } pending = Pending::None;
    std::size_t letters = 0; // of the word so far
};

void FoldAscii(std::string_view text, Builder &builder)
{
    for (const char raw : text) {
        // Independent of the locale, unlike tolower, so "I" gives "i" under Turkish settings too.
        const char c = g_ascii_tolower(raw);
        if (g_ascii_isalnum(c))
            builder.letter(std::string_view(&c, 1));
        else if (IsJoiner(gunichar(c)))
            builder.join(c != '.');
        else
            builder.blank();
    }
}

// "ä" "ae"... in valid, composed UTF-8.
std::string GermanUmlautsSpelledOut(std::string_view valid)
{
    std::string out;
    out.reserve(valid.size() + 8);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        // In UTF-8 the six umlauts share this first byte and differ in the second; other letters
        // that begin with it are copied unchanged.
        if (valid[i] == '\xC3' && i + 1 < valid.size()) {
            const char *spelled = nullptr;
            switch (valid[i + 1]) {
            case '\xA4':
                spelled = "ae";
                break;
            case '\x84':
                spelled = "Ae";
                break;
            case '\xB6':
                spelled = "oe";
                break;
            case '\x96':
                spelled = "Oe";
                break;
            case '\xBC':
                spelled = "ue";
                break;
            case '\x9C':
                spelled = "Ue";
                break;
            default:
                break;
            }
            if (spelled) {
                out += spelled;
                // Together with the loop's own step this passes both bytes of the umlaut.
                ++i;
                continue;
            }
        }
        out += valid[i];
    }
    return out;
}

} // namespace

bool HasGermanUmlaut(std::string_view utf8)
{
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i)
        if (utf8[i] == '\xC3'
            && std::string_view("\xA4\x84\xB6\x96\xBC\x9C").find(utf8[i + 1])
                    != std::string_view::npos)
            return true;
    return false;
}

Folded FoldName(std::string_view utf8, Umlauts umlauts)
{
    Builder builder;
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return c != 0 && (c & 0x80) == 0; });
    if (ascii) {
        FoldAscii(utf8, builder);
        // A member of a local is not moved implicitly on return; std::move saves copying the text.
        return std::move(builder.out);
    }
    // From here on the text is valid UTF-8 with no NUL inside: GLib reads it
    // to its end and no further.
    std::string copy(utf8);
    std::replace(copy.begin(), copy.end(), '\0', ' ');
    const GText valid(g_utf8_make_valid(copy.data(), gssize(copy.size())));
    if (!valid)
        return {};
    std::string source = valid.get();
    // Must come before decomposition, which would split "ä" into "a" and a mark that the loop
    // drops.
    if (umlauts == Umlauts::German)
        source = GermanUmlautsSpelledOut(source);
    const GText folded(g_utf8_casefold(source.c_str(), gssize(source.size())));
    const GText decomposed(folded ? g_utf8_normalize(folded.get(), -1, G_NORMALIZE_NFD) : nullptr);
    if (!decomposed)
        return {};
    const std::string_view text(decomposed.get());
    for (const char *at = text.data(); at < text.data() + text.size();) {
        const char *next = g_utf8_next_char(at);
        const gunichar c = g_utf8_get_char(at);
        const std::string_view one(at, std::size_t(next - at));
        at = next;
        if (c < 0x80) {
            FoldAscii(one, builder);
            continue;
        }
        // Some of these joiners are letters to Unicode, so they have to be taken out before the
        // g_unichar_isalnum test below would keep them.
        if (IsJoiner(c))
            builder.join(true);
        const GUnicodeType type = g_unichar_type(c);
        if (type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_SPACING_MARK
            || type == G_UNICODE_ENCLOSING_MARK || IsJoiner(c))
            continue;
        // U+FFFD is what g_utf8_make_valid puts in place of bad bytes.
        if (!g_unichar_isalnum(c) || c == 0xFFFD) {
            builder.blank();
            continue;
        }
        if (const char *spelled = LatinInAscii(c))
            builder.letter(spelled);
        else
            builder.letter(one);
    }
    return std::move(builder.out);
}

std::string Fold(std::string_view utf8)
{
    return FoldName(utf8).text;
}

} // namespace Places
