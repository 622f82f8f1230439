#include "userdata/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/system.h"
#include "tests/support/temp_folder.h"

namespace zavu {
namespace {

class Paths : public testing::Test {
protected:
    ~Paths() override { setAppData(m_original); }

    static void setAppData(const Path& folder) {
#ifdef _WIN32
        _wputenv_s(L"APPDATA", folder.c_str());
#else
        setenv("APPDATA", folder.c_str(), 1);
#endif
    }

private:
    Path m_original = environmentPath("APPDATA");
};

TEST_F(Paths, UserFilesLieInTheApplicationDataFolderAndBinaryDictionariesWin) {
    const TempFolder folder;
    setAppData(folder.path());
    EXPECT_EQ(configPath(), folder / "zavu" / "config.json");
    EXPECT_EQ(user1Path(), folder / "ZAVU" / "user1.dic");

    EXPECT_EQ(findShippedDictFile("own"), Path{});
    for (const char* name : {"own.txt", "own.dic"}) {
        ASSERT_TRUE(replaceFile(userDataPath(name), "x"));
        EXPECT_EQ(findShippedDictFile("own"), folder / "ZAVU" / name);
    }
}

TEST_F(Paths, EachHasItsOwnFallbackWithoutThatFolder) {
    setAppData({});
    EXPECT_EQ(configPath(), std::filesystem::current_path() / "zavu" / "config.json");
    EXPECT_EQ(userDataPath("a.txt"), installPath("a.txt"));
    EXPECT_EQ(user1Path(), modulePath().parent_path() / "user1.dic");
}

}  // namespace
}  // namespace zavu
