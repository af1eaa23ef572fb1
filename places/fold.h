// Place names as the search compares them: one form for every way people
// write a name. Standard library and GLib only, shared by the search and the
// builder of its index, so that the two cannot fold differently.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Places {

// Folded text: case folded in every script, marks dropped ("São" "sao"),
// Latin letters without a decomposition spelled in ASCII ("ı" "i", "đ" "d",
// "ə" "e", "ß" "ss", "ø" "o", "ł" "l", "æ" "ae"), letters and digits of other
// scripts kept. Apostrophes and points join ("Xi'an" "xian", "D.C." "dc");
// every run of other characters (blanks, hyphens, commas) is one blank, none at
// either end. Any bytes: invalid or truncated UTF-8 is read within `utf8` only,
// a bad sequence as a break.
struct Folded
{
    std::string text;
    // Byte offsets in `text` where a word begins after an elision, an
    // apostrophe after one letter ("l'aquila": 1), beside those at 0 and
    // after each blank.
    std::vector<std::uint32_t> joinedStarts;
};

enum class Umlauts {
    Plain, // "ä" "a", as any other mark
    German // "ä" "ae", "ö" "oe", "ü" "ue", as German writes them without
};

Folded FoldName(std::string_view utf8, Umlauts umlauts = Umlauts::Plain);

// FoldName's text alone.
std::string Fold(std::string_view utf8);

// Whether the text has an "ä", "ö" or "ü" (either case, composed).
bool HasGermanUmlaut(std::string_view utf8);

} // namespace Places
