/*
 * Finds a shipped file or folder by trying paths around the running program's folder in a fixed
 * order, and falls back to the configured path. The short Find gets the folder from ProgramFolder
 * and leaves the checks to the long one, which can therefore be used with any folder. No result is
 * kept, so every call looks at the disk again.
 */
#include "data_files.h"

#include <climits>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace DataFiles {

namespace {

// stat follows links, so a dangling link counts as missing.
bool Exists(const std::string &path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

} // namespace

std::string ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path without an error, so a full buffer is treated as a failure.
    if (length <= 0 || std::size_t(length) >= sizeof path)
        return {};
    std::string folder(path, std::size_t(length));
    const std::size_t slash = folder.rfind('/');
    // For "/prog" the slash is at 0, and one character is kept to give "/" instead of "".
    return slash == std::string::npos ? std::string() : folder.substr(0, slash ? slash : 1);
}

std::string Find(std::string_view programFolder, std::string_view inBuildTree,
                 std::string_view installed, std::string_view configured)
{
    if (!programFolder.empty()) {
        // The folder's links are resolved (ProgramFolder), so its parent is
        // found by the path's text: "build/release", not "build/release/window/..".
        const std::filesystem::path parent
                = (std::filesystem::path(programFolder) / "..").lexically_normal();
        if (Exists((parent / "CMakeCache.txt").string())) {
            const std::string built = (parent / inBuildTree).lexically_normal().string();
            if (Exists(built))
                return built;
        }
        const std::string shared
                = (parent / "share/sunrise-sunset" / installed).lexically_normal().string();
        if (Exists(shared))
            return shared;
    }
    return std::string(configured);
}

std::string Find(std::string_view inBuildTree, std::string_view installed,
                 std::string_view configured)
{
    return Find(ProgramFolder(), inBuildTree, installed, configured);
}

} // namespace DataFiles
