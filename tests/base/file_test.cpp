#include "base/file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace zavu {
namespace {

std::ptrdiff_t filesIn(const Path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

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

}  // namespace
}  // namespace zavu
