#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "base/text.h"
#include "tests/support/temp_folder.h"
#include "userdata/user_dict.h"

// Applications that save one file at the same moment, each in a process of its own.
namespace zavu {
namespace {

using namespace std::chrono_literals;

pid_t inChild(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    return child;
}

bool endsWell(pid_t child) {
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::size_t wordsIn(const Path& path) {
    user_dict dict;
    dict.load(path);
    return dict.size();
}

TEST(RivalWriters, ThreeProcessesThatLearnAtOnceKeepEveryWord) {
    constexpr int kWriters = 3;
    constexpr int kWordsEach = 2000;
    const TempFolder folder;
    const Path path = folder / "user_dict.txt";
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.push_back(inChild([&] {
            user_dict dict;
            dict.load(path);
            for (int i = 0; i < kWordsEach; ++i)
                dict.learn("ci2", formatText("词%d-%d", writer, i), 40);
        }));
    }
    for (const pid_t writer : writers) EXPECT_TRUE(endsWell(writer));
    EXPECT_EQ(wordsIn(path), std::size_t{kWriters * kWordsEach});
}

// A pipe that one process writes a byte to when the other may go on.
class Signal {
public:
    Signal() { EXPECT_EQ(pipe(m_ends), 0); }
    ~Signal() {
        close(m_ends[0]);
        close(m_ends[1]);
    }
    void give() { EXPECT_EQ(write(m_ends[1], "!", 1), 1); }
    void await() {
        char byte = 0;
        EXPECT_EQ(read(m_ends[0], &byte, 1), 1);
    }

private:
    int m_ends[2] = {-1, -1};
};

TEST(RivalWriters, ALearnThatFindsTheFileHeldIsSavedWithTheNextOne) {
    const TempFolder folder;
    const Path path = folder.write("user_dict.txt", "a\told\t50\t1\n");
    Signal locked;
    Signal done;
    const pid_t holder = inChild([&] {
        const FileLock lock(path, 0ms);
        if (!lock) _exit(1);
        locked.give();
        done.await();
    });
    locked.await();

    user_dict dict;
    dict.load(path);
    dict.learn("b", "meanwhile", 40);
    EXPECT_TRUE(dict.hasWord("meanwhile"));
    EXPECT_TRUE(dict.hasUnsavedChanges());
    EXPECT_EQ(wordsIn(path), 1u);

    done.give();
    EXPECT_TRUE(endsWell(holder));
    dict.learn("c", "after", 40);
    EXPECT_FALSE(dict.hasUnsavedChanges());
    EXPECT_EQ(wordsIn(path), 3u);
}

}  // namespace
}  // namespace zavu
