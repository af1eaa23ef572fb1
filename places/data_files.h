// Where the program finds the files it ships beside itself (the place index,
// the translations), whichever way it was started:
// - a program in a build tree (its folder's parent holds CMakeCache.txt, as
//   build/release/window/ does) uses that tree's files: no install needed;
// - an installed program, PREFIX/bin/sunrise-sunset, uses
//   PREFIX/share/sunrise-sunset/;
// - otherwise the installed path fixed when the program was configured.
// Standard library only; reads nothing but directory entries.
#pragma once

#include <string>
#include <string_view>

namespace DataFiles {

// The folder of the running program (from /proc/self/exe, links resolved);
// "" where it cannot be known.
std::string ProgramFolder();

// The first of these that exists, where `programFolder` is the running
// program's folder:
//   programFolder/../`inBuildTree`        (only in a build tree)
//   programFolder/../share/sunrise-sunset/`installed`
//   `configured`                          (returned even if it is missing)
// `inBuildTree` is relative to the build tree's root ("places/places.idx"),
// `installed` to the data folder ("places.idx"); either may name a folder.
std::string Find(std::string_view programFolder, std::string_view inBuildTree,
                 std::string_view installed, std::string_view configured);

// Find() for the running program.
std::string Find(std::string_view inBuildTree, std::string_view installed,
                 std::string_view configured);

} // namespace DataFiles
