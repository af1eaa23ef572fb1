// The share of realistic queries whose first place is the one meant, each
// searched on a desktop of its own language:
//   search_eval QUERIES.TSV [FLOOR]
// QUERIES.TSV: one query a line, "language<TAB>text<TAB>geonameid<TAB>what",
// '#' lines and blank lines skipped; the language is a gettext LANGUAGE value
// ("de", "pt_BR", "zh_CN"). Prints each query whose first place is another,
// then the share; exits 1 where the share (in percent) is below FLOOR.
#include "search.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Query
{
    std::string language, text;
    std::uint32_t geonameId = 0;
    std::string what;
    std::size_t line = 0;
};

std::vector<Query> ReadQueries(const char *path)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "search_eval: cannot read " << path << '\n';
        std::exit(2);
    }
    std::vector<Query> out;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        Query q;
        const std::string &id = fields.size() >= 3 ? fields[2] : std::string();
        if (fields.size() < 3
            || std::from_chars(id.data(), id.data() + id.size(), q.geonameId).ptr
                    != id.data() + id.size()) {
            std::cerr << path << ':' << number << ": not language, text, geonameid\n";
            std::exit(2);
        }
        q.language = fields[0];
        q.text = fields[1];
        q.what = fields.size() > 3 ? fields[3] : std::string();
        q.line = number;
        out.push_back(std::move(q));
    }
    return out;
}

// The catalogue as a desktop in that language opens it; the language is
// set before the open (it reads country and region names) and stays for
// the searches. A change of locale makes gettext forget what it looked up
// before (the same locale set again would not).
const Places::Catalogue &CatalogueIn(const std::string &language)
{
    static std::map<std::string, std::shared_ptr<const Places::Catalogue>> opened;
    static std::string current;
    if (language != current) {
        setenv("LANGUAGE", language.c_str(), 1);
        std::setlocale(LC_ALL, "C");
        std::setlocale(LC_ALL, "C.UTF-8");
        current = language;
    }
    auto found = opened.find(language);
    if (found == opened.end())
        found = opened.emplace(language, Places::Catalogue::Load()).first;
    return *found->second;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: search_eval QUERIES.TSV [FLOOR]\n";
        return 2;
    }
    double floor = 0;
    if (argc == 3) {
        const std::string text = argv[2];
        if (std::from_chars(text.data(), text.data() + text.size(), floor).ptr
            != text.data() + text.size()) {
            std::cerr << "search_eval: FLOOR is a number of percent\n";
            return 2;
        }
    }
    const std::vector<Query> queries = ReadQueries(argv[1]);
    std::map<std::string, std::size_t> languages;
    std::size_t first = 0;
    for (const Query &q : queries) {
        ++languages[q.language];
        const Places::Catalogue &catalogue = CatalogueIn(q.language);
        if (catalogue.error()) {
            // The facts only: the sentences are the window's library.
            const Places::CatalogueError &e = *catalogue.error();
            std::cerr << "search_eval: " << e.where << ": cannot be read (reason " << int(e.why)
                      << e.section << e.systemText << ")\n";
            return 2;
        }
        const Places::SearchResult found = catalogue.Search(q.text, 20);
        if (!found.matches.empty() && found.matches.front().place.geonameId == q.geonameId) {
            ++first;
            continue;
        }
        std::size_t rank = 0;
        while (rank < found.matches.size() && found.matches[rank].place.geonameId != q.geonameId)
            ++rank;
        std::cout << q.line << ": " << q.language << " \"" << q.text << "\" (" << q.what << "): ";
        if (found.matches.empty())
            std::cout << "nothing";
        else
            std::cout << "first " << found.matches.front().place.name << ", "
                      << found.matches.front().place.region << ", "
                      << found.matches.front().place.country << " ("
                      << found.matches.front().place.geonameId << ")";
        if (rank < found.matches.size())
            std::cout << "; meant " << rank + 1 << "th";
        std::cout << '\n';
    }
    const double share = queries.empty() ? 0 : 100.0 * double(first) / double(queries.size());
    std::printf("%zu of %zu queries in %zu languages give the place meant first: %.1f%%\n", first,
                queries.size(), languages.size(), share);
    return share >= floor ? 0 : 1;
}
