/*
 * Checks reading, replacing, stamping and locking of files on a real disk. The tests work in a
 * TempFolder of their own and compare what the calls return with what the folder then holds.
 * Stamps are read back after a replacement to see that they tell versions apart, and locks are
 * probed from a second thread.
 */
#include "base/file.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <future>
#include <thread>

#include "tests/support/temp_folder.h"

namespace zavu {
namespace {

using namespace std::chrono_literals;

// Counts direct entries without descending, and a subfolder counts as one. A helper file left
// beside the target would therefore raise the count.
std::ptrdiff_t filesIn(const Path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

// A missing parent folder counts as Missing too, while a folder in place of a file exists and is
// Unreadable. An empty file is a successful read of no bytes.
TEST(File, TellsMissingFromUnreadable) {
    const TempFolder folder;
    EXPECT_EQ(readWholeFile(folder / "none").status, ReadStatus::Missing);
    EXPECT_EQ(readWholeFile(folder / "none" / "below").status, ReadStatus::Missing);
    EXPECT_EQ(readWholeFile(folder.path()).status, ReadStatus::Unreadable);
    EXPECT_EQ(readWholeFile(folder.write("empty", "")).status, ReadStatus::Ok);
}

TEST(File, ReplacingCreatesTheFolderAndChangesTheStamp) {
    const TempFolder folder;
    const Path file = folder / "用户" / "words.txt";
    ASSERT_TRUE(replaceFile(file, "old"));
    const auto before = fileStamp(file);
    EXPECT_EQ(fileStamp(file), before);

    ASSERT_TRUE(replaceFile(file, "new"));
    EXPECT_EQ(readWholeFile(file).bytes, "new");
    EXPECT_NE(fileStamp(file), before);
    EXPECT_EQ(filesIn(file.parent_path()), 1);
}

TEST(File, AFailedReplaceSaysSoAndLeavesNothingBehind) {
    const TempFolder folder;
    folder.write("taken/inside", "kept");
    EXPECT_FALSE(replaceFile(folder / "taken", "text"));
    EXPECT_EQ(folder.read("taken/inside"), "kept");
    EXPECT_EQ(filesIn(folder.path()), 1);
}

TEST(File, EveryVersionHasAStampOfItsOwnAndItsWriterKnowsItAtOnce) {
    const TempFolder folder;
    const Path file = folder / "words.txt";
    std::vector<FileStamp> stamps;
    // Faster than a coarse clock ticks, and each of the same size.
    for (const char* bytes : {"one", "two", "one", "six", "two"}) {
        std::optional<FileStamp> written;
        ASSERT_TRUE(replaceFile(file, bytes, written));
        ASSERT_TRUE(written);
        EXPECT_EQ(fileStamp(file), written);
        // Sizes are equal and "one" and "two" come back, so neither size nor content could tell
        // the versions apart. The write time must rise strictly even within one clock tick.
        if (!stamps.empty()) {
            EXPECT_GT(written->writeTime, stamps.back().writeTime);
        }
        stamps.push_back(*written);
    }
}

// Whether another thread can take the lock at once.
bool freeElsewhere(const Path& path) {
    // The lock is a temporary that ends before the result is delivered, so a successful probe
    // leaves the path free again.
    return std::async(std::launch::async, [&] { return bool(FileLock(path, 0ms)); }).get();
}

TEST(FileLock, KeepsEveryOtherHolderOutUntilItEnds) {
    const TempFolder folder;
    const Path file = folder / "shared.txt";
    std::optional<FileLock> lock(std::in_place, file, 0ms);
    ASSERT_TRUE(*lock);
    EXPECT_FALSE(freeElsewhere(file));
    EXPECT_TRUE(freeElsewhere(folder / "other.txt"));
#ifdef _WIN32
    // However a process spells the path.
    std::wstring spelling = file.native();
    for (wchar_t& unit : spelling) unit = unit == L'\\' ? L'/' : std::towupper(unit);
    EXPECT_FALSE(freeElsewhere(spelling));
#endif

    auto waiter = std::async(std::launch::async, [&] { return bool(FileLock(file, 60s)); });
    std::this_thread::sleep_for(20ms);  // So that it is waiting, most likely.
    // Releasing the lock is what lets the waiter finish, long before its 60 seconds are over. If
    // the waiter has not started yet, it finds the lock free and the result is the same.
    lock.reset();
    EXPECT_TRUE(waiter.get());
    EXPECT_TRUE(freeElsewhere(file));
}

}  // namespace
}  // namespace zavu
