#include "data_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed at the end.
class Tree
{
public:
    Tree()
    {
        std::string pattern = (fs::temp_directory_path() / "data-files-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    ~Tree() { fs::remove_all(root); }
    std::string Add(const std::string &relative) const
    {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        return path.string();
    }
    std::string Folder(const std::string &relative) const
    {
        fs::create_directories(root / relative);
        return (root / relative).string();
    }
    fs::path root;
};

TEST(DataFiles, ABuildTreeUsesItsOwnFiles)
{
    Tree tree;
    tree.Add("CMakeCache.txt");
    const std::string index = tree.Add("places/places.idx");
    const std::string program = tree.Folder("window");
    // The path as a person reads it in a message: no "window/.." in it.
    EXPECT_EQ(DataFiles::Find(program, "places/places.idx", "places.idx", "/configured/places.idx"),
              index);
}

TEST(DataFiles, AnInstalledProgramUsesTheDataBesideIt)
{
    Tree tree;
    const std::string index = tree.Add("share/sunrise-sunset/places.idx");
    const std::string program = tree.Folder("bin");
    // The path as a person reads it in a message: no "window/.." in it.
    EXPECT_EQ(DataFiles::Find(program, "places/places.idx", "places.idx", "/configured/places.idx"),
              index);
}

TEST(DataFiles, ElseTheConfiguredPath)
{
    // A build tree without the file, a folder outside any tree, no folder at all.
    Tree tree;
    tree.Add("CMakeCache.txt");
    const std::string program = tree.Folder("window");
    EXPECT_EQ(DataFiles::Find(program, "places/places.idx", "places.idx", "/configured/x"),
              "/configured/x");
    Tree empty;
    EXPECT_EQ(DataFiles::Find(empty.Folder("bin"), "places/places.idx", "places.idx",
                              "/configured/x"),
              "/configured/x");
    EXPECT_EQ(DataFiles::Find("", "places/places.idx", "places.idx", "/configured/x"),
              "/configured/x");
}

TEST(DataFiles, TheRunningProgramsFolderHoldsIt)
{
    const std::string folder = DataFiles::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(fs::path(folder) / "search_test"));
}

} // namespace
