/*
 * Puts the preferences store through restarts, damaged and lost files, a full disk and killed
 * writers, each time in the device's data folder. A test writes through Store, spoils the files or
 * the conditions from outside, then reads back through Reopened and asks TakeNotice what the
 * player would be told. The store works with prefs.db and a good copy beside it, and damaged files
 * are expected to be kept under numbered names.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace {

using platform::Preferences;
using enum Preferences::OpenResult;
using enum Preferences::Notice;

class PreferencesTest : public testing::Test {
protected:
    void Store(const std::string& save) {
        ASSERT_EQ(prefs.Open(folder), Opened);
        prefs.Set("save", save);
        prefs.Close();
    }

    // Leaves the store open, so that the caller can still take the notice; an empty string means
    // that no save was found.
    std::string Reopened() {
        EXPECT_EQ(prefs.Open(folder), Opened);
        return prefs.Get("save", std::string());
    }

    engine::LogCapture log;
    std::filesystem::path folder = platform::Device::I().DataFolder();
    Preferences prefs;
};

// Several pages long, and different in every byte from its neighbours.
std::string NumberedSave(int number) {
    // The leading number is what std::stoi reads back. Number 1 gives "1" and 33,000 times 'b',
    // number 2 gives "2" and 36,000 times 'c', so a mixture of two saves cannot pass for either.
    return std::to_string(number) + std::string(30'000 + number % 7 * 3000, char('a' + number % 26));
}

}  // namespace

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    ASSERT_EQ(prefs.Open(folder), Opened);
    prefs.Set("int", -3);
    prefs.Set("float", 2.f);
    // Two digits, a zero byte and a three-byte character make the six; a store that stopped at the
    // zero would return two.
    prefs.Set("text", std::string("12\0中", 6));
    prefs.Set("gone", 1);
    prefs.Flush();
    // The key has been flushed by now, so the deletion has to reach the file as well.
    prefs.Delete("gone");
    prefs.Close();

    Preferences next;
    ASSERT_EQ(next.Open(folder), Opened);
    EXPECT_EQ(next.Get("int", 0), -3);
    EXPECT_EQ(next.Get("float", 0.f), 2);
    EXPECT_EQ(next.Get("text", std::string()), std::string("12\0中", 6));
    EXPECT_EQ(next.Get("text", 9), 9);
    EXPECT_FALSE(next.Has("gone"));
    EXPECT_FALSE(next.TakeNotice());
    // The other store still has the folder open.
    EXPECT_EQ(prefs.Open(folder), InUse);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheGoodCopyUsed) {
    Store("progress");
    const std::string whole = *engine::ReadFile(folder / "prefs.db");
    int number = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), whole.substr(0, 5000), std::string()}) {
        engine::WriteFileAtomically(folder / "prefs.db", damaged);
        EXPECT_EQ(Reopened(), "progress");
        EXPECT_EQ(prefs.TakeNotice(), RestoredFromCopy);
        prefs.Close();
        // Each round adds a file, from damaged-1 to damaged-3, so earlier ones are not
        // overwritten.
        EXPECT_EQ(engine::ReadFile(folder / ("prefs.db.damaged-" + std::to_string(++number))), damaged);
    }

    for (const char* name : {"prefs.db", "prefs.good.db"})
        engine::WriteFileAtomically(folder / name, std::string(5000, 'x'));
    EXPECT_EQ(Reopened(), "");
    EXPECT_EQ(prefs.TakeNotice(), StartedAfresh);
    EXPECT_TRUE(exists(folder / "prefs.good.db.damaged-1"));
}

TEST_F(PreferencesTest, ALostFileIsReportedAndItsDamagedCopyKept) {
    Store("progress");
    remove(folder / "prefs.db");
    engine::WriteFileAtomically(folder / "prefs.good.db", std::string(5000, 'x'));
    EXPECT_EQ(Reopened(), "");
    EXPECT_EQ(prefs.TakeNotice(), StartedAfresh);
    EXPECT_TRUE(exists(folder / "prefs.good.db.damaged-1"));
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndTheChangeWaits) {
    Store("old");
    ASSERT_EQ(prefs.Open(folder), Opened);
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // The hard limit stays as it was, or the soft one could not be raised again below.
    const rlimit full{20'000, roomy.rlim_max};
    // Writing past the limit would otherwise end the process by this signal; ignored, it lets the
    // write fail with an error. The new save of 33,001 bytes cannot fit into 20,000.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    prefs.Set("save", NumberedSave(1));
    const bool written = prefs.Flush() || prefs.Flush();
    const auto backup = folder / "backup";
    create_directory(backup);
    // Copied while the limit still holds, this is what a restart would have found at that moment:
    // the old save, complete.
    copy(folder / "prefs.db", backup);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(written);
    EXPECT_EQ(prefs.TakeNotice(), CannotWrite);
    EXPECT_FALSE(prefs.TakeNotice());
    EXPECT_EQ(Reopened(), NumberedSave(1));
    folder = backup;
    EXPECT_EQ(Reopened(), "old");
}

TEST_F(PreferencesTest, AKilledWriterAlwaysLeavesACompleteValue) {
    Store(NumberedSave(0));
    engine::Random random;
    int latest = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            prefs.Open(folder);
            // The child never leaves this loop, so it cannot run on into the parent's checks; the
            // kill below ends it.
            for (int number = latest + 1;; ++number) {
                prefs.Set("save", NumberedSave(number));
                // Every tenth writer relies on the store's own thread, as the game does.
                if (round % 10) prefs.Flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, round % 10 ? 20'000 : 120'000)));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone before the folder is opened here.
        waitpid(writer, nullptr, 0);

        const std::string save = Reopened();
        ASSERT_FALSE(prefs.TakeNotice());
        // A later round may find the same number again, if the writer was killed early, but not a
        // smaller one.
        ASSERT_GE(std::stoi(save), latest);
        latest = std::stoi(save);
        ASSERT_TRUE(save == NumberedSave(latest));
        prefs.Close();
    }
    EXPECT_GT(latest, 0);
}
