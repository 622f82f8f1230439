#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "base/text.h"
#include "tests/support/temp_folder.h"
#include "userdata/user_dict.h"

namespace zavu {
namespace {

TEST(KilledWriter, LeavesTheOldFileOrTheNewOneWhole) {
    constexpr std::size_t kWords = 5000;
    std::string text;
    for (std::size_t i = 0; i < kWords; ++i) text += formatText("ci2\t词%zu\t50\t1\n", i);
    const TempFolder folder;
    const Path path = folder.write("user.txt", text);

    user_dict dict;
    dict.load(path);
    std::mt19937 random(1);
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        while (writer == 0) dict.learn("ci2", "词0", 40);
        usleep(random() % 20'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        dict.load(path);
        ASSERT_EQ(dict.size(), kWords);
        ASSERT_EQ(dict.entries().back().lastUsedDay, 1u);
    }
}

}  // namespace
}  // namespace zavu
