// The store under other processes, kills, a full disk and damage.

#include "platform/backend/Store.h"
#include "Recorder.h"
#include "TestBackend.h"
#include "platform/engine/Files.h"
#include "support/StoreDamage.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace backend;
using namespace std::chrono_literals;

namespace {

/// No backend may be running in this process, as SQLite's connections do not survive a fork.
pid_t startProcess(const std::function<void()>& work) {
    // The child runs the work on a copy of this process's memory, so what it changes in captured
    // variables does not reach the parent.
    const pid_t child = fork();
    if (child != 0) return child;
    work();
    // Leaves without the exit handlers and static destructors copied from the test runner, and
    // keeps the child from running on into the rest of the test.
    _exit(0);
}

/// Plays frames as the real loop does, without waiting for the store.
bool playUntil(TestBackend& device, const std::function<bool()>& done, std::chrono::seconds limit = 10s) {
    // The condition is checked before the first frame and again after each one, so a condition
    // that already holds costs no frame. The device must be inside a frame on entry, and is inside
    // one again on return.
    for (const auto end = std::chrono::steady_clock::now() + limit; !done();) {
        if (std::chrono::steady_clock::now() > end) return false;
        device.service->endFrame();
        std::this_thread::sleep_for(2ms);
        device.service->beginFrame();
    }
    return true;
}

/// While it lives, no file can be written.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. An unprivileged process could not raise a lowered
        // hard limit again, and the destructor has to.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the old handler returns. In the other order a write in
        // between could raise SIGXFSZ and end the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    // Initialised before the constructor body lowers the limit, so a write past it fails with an
    // error instead of killing the process by signal.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};

TEST(StoreTest, AnotherProcessReachesLiveListeners) {
    const TempDirectory folder;
    const auto file = folder.file("shared.db");
    // Forked before the first device exists, which keeps the parent free of open connections at
    // that moment.
    const pid_t child = startProcess([&] {
        TestBackend second(file);
        Recorder recorder;
        second.root().Child("login").AddChildListener(&recorder);
        // The second device writes 200 only after it has heard the first one's 100, which fixes
        // the order of the two writes.
        playUntil(second, [&] { return !recorder.lines.empty(); });
        second.nowMs = 200;
        second.root().Child("login/time").SetValue(ServerTimestamp());
        second.stop();
        std::filesystem::remove_all(second.folder.path());
    });

    TestBackend first(file);
    Recorder recorder;
    first.nowMs = 100;
    first.root().Child("login").AddChildListener(&recorder);
    first.root().Child("login/time").SetValue(ServerTimestamp());
    first.service->endFrame();
    // The first device plays no frames until the child has ended, so the change to 200 has to
    // arrive within the one second that follows.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(playUntil(
        first, [&] { return recorder.lines.size() >= 3; }, 1s));
    EXPECT_EQ(recorder.lines, (Lines{"added time 100", "changed time 100", "changed time 200"}));
}

TEST(StoreTest, AKilledWriterLeavesWholeFrames) {
    TestBackend device;
    // A fixed seed gives the same series of delays on every run.
    std::mt19937 random(1);
    int64_t frames = 0;
    // Thirty kills are the rule. If no frame has reached the store by then, it goes on until one
    // has, up to 1000 kills, and the last check fails if none did.
    for (int kills = 0; kills < 30 || (frames == 0 && kills < 1000); ++kills) {
        device.stop();
        const pid_t child = startProcess([&] {
            device.restart();
            for (int64_t frame = frames + 1;; ++frame) {
                // Each frame writes its number to three trees: frame 7 gives -7, fifty sevens and
                // 7. A frame stored in part would leave trees that disagree.
                device.root(1).Child("gold").SetValue(-frame);
                device.root(2).Child("log").SetValue(std::vector(50, frame));
                device.root(3).UpdateChildren({{"goods", frame}});
                // Frames 3, 6, 9 and so on wait for the store; the others go on without it, so a
                // kill can also meet unfinished writes.
                if (frame % 3 == 0)
                    device.pump();
                else
                    device.service->endFrame();
            }
        });
        // Between 0 and 39,999 microseconds, so the kill can come before the child has stored
        // anything new.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        device.restart();
        ASSERT_TRUE(device.service->isOpen());
        const int64_t goods = device.get(3, "goods").int64_value();
        // A kill may lose the latest frames, but a frame once read back must still be there after
        // the next kill.
        ASSERT_GE(goods, frames);
        frames = goods;
        ASSERT_EQ(device.get(1, "gold").int64_value(), -frames);
        // As long as no frame was stored, the log has to be missing altogether.
        ASSERT_EQ(device.get(2, "log"), frames ? Variant(std::vector(50, frames)) : Variant());
    }
    EXPECT_GT(frames, 0);
}

TEST(StoreTest, ABusyStoreIsWaitedForEvenOnExit) {
    TestBackend device;
    std::thread exiting;
    Store other(device.storeFile);
    // The second connection holds the write lock throughout this block, so the device's write
    // cannot finish and its exit has to wait.
    other.transact(Store::Access::Write, [&] {
        const auto write = device.root().Child("a").SetValue(1);
        device.pump();
        EXPECT_EQ(write.status(), kFutureStatusPending);
        exiting = std::thread([&] { device.stop(); });
        std::this_thread::sleep_for(400ms);
    });
    // Joined only after the transaction has ended; joining inside it would wait for an exit that
    // is itself waiting for the lock.
    exiting.join();
    // Paths in the store start with the tree's number, and root() stands for tree 1.
    EXPECT_EQ(other.get("1/a"), 1);
    EXPECT_TRUE(device.problems.empty());
}

TEST(StoreTest, AFullDiskIsToldOnceAndLosesNothing) {
    TestBackend device;
    Future<void> write;
    {
        // Three frames in a row fail to write, yet the problem list below may hold a single entry.
        const FullDisk full;
        for (int i = 0; i < 3; ++i) {
            write = device.root().Child("list").Child(std::to_string(i)).SetValue(i);
            device.pump();
        }
    }
    EXPECT_EQ(device.problems, std::vector{StoreError::Unwritable});
    // The disk has room again here. Further frames alone must complete the write, as nothing is
    // set a second time.
    EXPECT_TRUE(playUntil(device, [&] { return write.status() == kFutureStatusComplete; }));
    EXPECT_EQ(Store(device.storeFile).get("1/list"), json("[0,1,2]"));
}

TEST(StoreTest, DamagedForeignAndNewerFilesAreReportedAndLeftAlone) {
    using Path = const std::filesystem::path&;
    const struct {
        const char* name;
        std::function<void(Path)> spoil;
        StoreError::Kind kind;
        // The kind of failure and what the player is told are separate: only the newer file asks
        // for an update.
        Availability availability = kAvailabilityUnavailableOther;
    } cases[] = {
        {"text", [](Path file) { std::ofstream(file) << "Dear diary, today I made soup."; },
         StoreError::Damaged},
        {"cut short", [](Path file) { resize_file(file, file_size(file) / 2); }, StoreError::Damaged},
        {"overwritten page", [](Path file) { std::fstream(file).seekp(4 * 4096) << std::string(4096, 'x'); },
         StoreError::Damaged},
        {"foreign", [](Path file) { Sqlite(file).run("PRAGMA application_id = 7"); }, StoreError::Damaged},
        {"index out of step with the rows", spoilIndex, StoreError::Damaged},
        {"newer", [](Path file) { Sqlite(file).run("PRAGMA user_version = 2"); }, StoreError::TooNew,
         kAvailabilityUnavailableUpdateRequired},
    };
    for (const auto& [name, spoil, kind, availability] : cases) {
        SCOPED_TRACE(name);
        TestBackend device;
        device.set(1, "list", std::vector(2000, 1));
        device.stop();
        spoil(device.storeFile);
        // Read after the spoiling and while no backend runs, so the comparison at the end covers
        // the launch, two frames and the exit.
        const auto bytes = files::read(device.storeFile);

        device.restart();
        device.pump(2);
        InitResult result{};
        EXPECT_EQ(Auth::GetAuth(device.app.get(), &result), nullptr);
        EXPECT_EQ(result, kInitResultFailedMissingDependency);
        EXPECT_EQ(CheckAvailability(), availability);
        EXPECT_EQ(device.problems, std::vector{kind});
        device.stop();
        // A plain comparison inside EXPECT_TRUE keeps a failure from printing two binary files.
        EXPECT_TRUE(files::read(device.storeFile) == bytes);
    }
}

} // namespace
