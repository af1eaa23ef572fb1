// The memory the place catalogue adds, read from outside with
// /usr/bin/time -v (its maximum resident set) or from this line:
//   place_search_rss none     the process alone
//   place_search_rss search   the catalogue opened and a name typed letter by
//                             letter ("r" ... "reykjavik"), each searched
// It prints VmRSS and VmHWM of /proc/self/status, in kB, after the searches.
#include "search.h"

#include <clocale>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    std::setlocale(LC_ALL, "");
    const std::string mode = argc > 1 ? argv[1] : "search";
    std::size_t found = 0;
    if (mode == "search") {
        const std::shared_ptr<const Places::Catalogue> catalogue = Places::Catalogue::Load();
        const std::string name = "reykjavik";
        for (std::size_t length = 1; length <= name.size(); ++length)
            found += catalogue->Find(name.substr(0, length), 20).size();
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS") || line.starts_with("VmHWM"))
                std::cout << line << '\n';
    } else if (mode != "none") {
        std::cerr << "usage: place_search_rss none|search\n";
        return 2;
    } else {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS") || line.starts_with("VmHWM"))
                std::cout << line << '\n';
    }
    std::cout << "places listed: " << found << '\n';
    return 0;
}
