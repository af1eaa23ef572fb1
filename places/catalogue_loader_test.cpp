// The catalogue's loading thread: it never holds the loader's end, and a
// loader whose thread cannot be made says so.
#include "scoped_env.h"
#include "search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Places::Catalogue;
using Places::CatalogueError;
using Places::CatalogueLoader;

// A FIFO named as the index: an open that waits for a writer, as one on a
// share whose server stopped answering waits for it.
class HangingIndex : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = testing::TempDir() + "catalogue_loader_XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        fifo = folder + "/places.idx";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        if (const char *old = std::getenv("SUNRISE_PLACE_INDEX"))
            saved = old;
        setenv("SUNRISE_PLACE_INDEX", fifo.c_str(), 1);
    }
    void TearDown() override
    {
        // Lets a thread that waits in its open go on (a writer that leaves at
        // once: the index read is empty).
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            close(writer);
        if (saved)
            setenv("SUNRISE_PLACE_INDEX", saved->c_str(), 1);
        else
            unsetenv("SUNRISE_PLACE_INDEX");
        std::remove(fifo.c_str());
        rmdir(folder.c_str());
    }
    std::string folder, fifo;
    std::optional<std::string> saved;
};

TEST_F(HangingIndex, DoesNotHoldTheLoadersEnd)
{
    // What the loaded call would reach once its loader is gone.
    auto gone = std::make_shared<std::atomic<bool>>(false);
    auto calledAfter = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<std::atomic<bool>> held = gone;
    {
        CatalogueLoader loader;
        loader.Start([gone, calledAfter] {
            if (*gone)
                *calledAfter = true;
        });
    } // returns although the thread waits in open()
    *gone = true;
    // Released by a writer that comes and goes, the thread ends, and lets
    // its call go without making it.
    gone.reset();
    while (!held.expired()) {
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            close(writer); // else no reader yet (ENXIO), or one that did not wait
        std::this_thread::yield();
    }
    EXPECT_FALSE(*calledAfter);
}

// Wait() returns once the load has ended, its `loaded` call included: what
// the call posted (the window's notice of the load) is queued by then.
TEST(CatalogueLoader, WaitsForTheLoadedCall)
{
    const ScopedEnv index("SUNRISE_PLACE_INDEX",
                          (testing::TempDir() + "no-places-here.idx").c_str());
    std::atomic<bool> called = false;
    CatalogueLoader loader;
    loader.Start([&called] {
        // Well after the catalogue (here one that could not be read) is
        // there, where a wait for the catalogue alone has long returned.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        called = true;
    });
    const std::shared_ptr<const Catalogue> catalogue = loader.Wait();
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(called);
    EXPECT_EQ(loader.Get(), catalogue);
}

// Where no thread can be made (here: no more processes for the user), the
// catalogue is at once one that could not be read, and says why. In a
// child process, whose limits end with it; as root, under another user,
// since the limit does not hold for root.
TEST(CatalogueLoader, WithoutAThreadSaysThePlacesCouldNotBeRead)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (getuid() == 0 && setresuid(65534, 65534, 65534) != 0)
            _exit(10);
        const rlimit none { 0, 0 };
        if (setrlimit(RLIMIT_NPROC, &none) != 0)
            _exit(11);
        CatalogueLoader loader;
        bool called = false;
        loader.Start([&called] { called = true; });
        const std::shared_ptr<const Catalogue> catalogue = loader.Get();
        if (!catalogue || !catalogue->error() || catalogue->size() != 0)
            _exit(12);
        const CatalogueError &error = *catalogue->error();
        if (error.why != CatalogueError::Why::NoThread || error.systemText.empty())
            _exit(13);
        if (loader.Wait() != catalogue || called)
            _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // In a user namespace that maps root alone (a reproducible build's,
    // unshare -r) there is no other user to become, and root's processes
    // are not counted.
    if (WEXITSTATUS(status) == 10)
        GTEST_SKIP() << "there is no user 65534 to run the loader as here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
