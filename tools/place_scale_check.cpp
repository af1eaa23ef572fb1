// Holds a catalogue of COPIES times the places (tools/scale_places.py, built
// by the real builder) against the index of the places once: for each text
// (none begins with the copies' "x"), the scaled search must count exactly
// COPIES times the places and find the same place first.
//   place_scale_check INDEX SCALED-INDEX COPIES
// Prints a line a text and exits 1 on any difference.
#include "search.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    std::size_t copies = 0;
    if (argc != 4
        || std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), copies).ec != std::errc()) {
        std::fprintf(stderr, "usage: place_scale_check INDEX SCALED-INDEX COPIES\n");
        return 2;
    }
    std::setlocale(LC_ALL, "C.UTF-8");
    const auto once = Places::Catalogue::Open(argv[1]), scaled = Places::Catalogue::Open(argv[2]);
    if (once->error() || scaled->error()) {
        std::fprintf(stderr, "an index could not be read\n");
        return 2;
    }
    std::vector<std::string> texts;
    for (char letter = 'a'; letter <= 'w'; ++letter) {
        texts.emplace_back(1, letter);
        texts.push_back(std::string(1, letter) + 'a');
    }
    for (const char *text : { "y", "z", "san", "new york", "york", "st petersburg", "reykjavik",
                              "cambridge, uk", "portland, me", "sydney, nsw", "lewiston, idaho",
                              "londno", "barclona", "münchen", "xian", "москва", "北京" })
        texts.emplace_back(text);
    int wrong = 0;
    for (const std::string &text : texts) {
        const Places::SearchResult a = once->Search(text, 20), b = scaled->Search(text, 20);
        const bool same = b.total == copies * a.total && a.approximate == b.approximate
                && a.matches.empty() == b.matches.empty()
                && (a.matches.empty()
                    || a.matches.front().place.geonameId == b.matches.front().place.geonameId);
        wrong += same ? 0 : 1;
        std::printf("%-16s %8zu %9zu  %s  %s\n", text.c_str(), a.total, b.total,
                    a.matches.empty() ? "-" : a.matches.front().place.name.c_str(),
                    same ? "right" : "WRONG");
    }
    std::printf("%zu texts, %d wrong\n", texts.size(), wrong);
    return wrong ? 1 : 0;
}
