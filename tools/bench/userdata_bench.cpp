// Times the user dictionaries at the sizes that they reach after years of use.
// Auxiliary dictionaries named on the command line are timed too.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "base/system.h"
#include "base/text.h"
#include "userdata/aux_dict.h"
#include "userdata/user1_dict.h"
#include "userdata/user_dict.h"

namespace zavu {
namespace {

// The report names below spell these sizes out as 35,000 and 50,000, so a change here has to be
// made there too.
constexpr int kLearnedWords = 35'000;
constexpr int kListLines = 50'000;

// Times each run on its own and sorts the times, so that the middle one is the median (times[5] of
// 11) and the last the worst. `runs` must be at least 1. The work keeps its state between runs:
// what is done only once, such as a first sort, shows in the worst time and hardly in the median.
template <typename Work>
void report(const std::string& name, int runs, Work work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        times.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
    }
    std::ranges::sort(times);
    std::printf("%-48s median %8.3f ms, worst %8.3f ms\n", name.c_str(), times[times.size() / 2],
                times.back());
}

// The generator starts from a fixed seed, so the same calls in the same order give the same text
// and the timings of two runs can be compared.
class SampleText {
public:
    std::string letters(int count) {
        std::string text;
        while (count-- > 0) text += static_cast<char>('a' + below(26));
        return text;
    }
    // Two made-up syllables with tone digits, such as "abc1defg4", to go with the two characters
    // of word().
    std::string pinyin() { return letters(3) + '1' + letters(4) + '4'; }
    std::string word() { return character() + character(); }
    unsigned below(unsigned limit) { return static_cast<unsigned>(m_random() % limit); }

private:
    // From U+4E00 to U+656F, which all lie in the main block of Chinese characters.
    std::string character() { return toUtf8(U'一' + below(6000)); }

    std::mt19937 m_random{1};
};

// Another process, which holds the lock of a file for as long as this lives.
class RivalHolder {
public:
    // The child reports over one pipe that it has the lock, then sleeps on the other until the
    // destructor writes to it. The constructor returns only after that report, so the lock is
    // already held when the timing starts.
    explicit RivalHolder(const Path& path) {
        if (::pipe(m_locked) != 0 || ::pipe(m_released) != 0) return;
        m_child = ::fork();
        // The child is a copy of the whole benchmark, so it has to end in this block: if it
        // returned, it would run the remaining timings a second time.
        if (m_child == 0) {
            const FileLock lock(path, std::chrono::milliseconds(0));
            if (lock) signal(m_locked);
            await(m_released);
            ::_exit(0);
        }
        m_holds = m_child > 0 && await(m_locked);
    }
    // A copy would release, wait for and close the same child and pipes twice.
    RivalHolder(const RivalHolder&) = delete;
    RivalHolder& operator=(const RivalHolder&) = delete;
    // The release has to come before the wait, or both processes would wait for each other. After
    // the wait the child is gone, so the next learn finds the file free. The ends of a pipe that
    // could not be made are still -1, on which write and close merely fail.
    ~RivalHolder() {
        signal(m_released);
        if (m_child > 0) ::waitpid(m_child, nullptr, 0);
        for (const int end : {m_locked[0], m_locked[1], m_released[0], m_released[1]}) ::close(end);
    }

    bool holds() const { return m_holds; }

private:
    static void signal(const int (&pipe)[2]) { std::ignore = ::write(pipe[1], "!", 1); }
    static bool await(const int (&pipe)[2]) {
        char byte = 0;
        return ::read(pipe[0], &byte, 1) == 1;
    }

    int m_locked[2] = {-1, -1};
    int m_released[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_holds = false;
};

bool benchLearning(const Path& path) {
    SampleText sample;
    std::string text;
    for (int i = 0; i < kLearnedWords; ++i) {
        // The last field brings the newline along, because tabs go only between the fields.
        text += join(std::vector{sample.pinyin(), sample.word(), std::to_string(sample.below(400)),
                                 std::string("20000\n")},
                     "\t");
    }
    if (!replaceFile(path, text)) return false;

    // A new object for each run, so that nothing is loaded yet; "load, unchanged" below loads
    // again into an object that has already read this file.
    report("35,000 words: load", 11, [&] { user_dict().load(path); });
    user_dict dict;
    user_dict other;
    dict.load(path);
    other.load(path);
    report("load, unchanged", 101, [&] { dict.load(path); });
    report("learn and save", 101, [&] { dict.learn(sample.pinyin(), sample.word(), 40); });
    // `turn` is true in the first run, so `other` learns in runs 1, 3 and so on up to 21 and
    // `dict` in those between. Each thus meets a file that the other object saved last. The 21st
    // run is `other`'s, which leaves `dict` one such version to take in before the next timing.
    report("learn and save, after another application's", 21, [&, turn = false]() mutable {
        ((turn = !turn) ? other : dict).learn(sample.pinyin(), sample.word(), 40);
    });
    // Taking in another application's version is timed above; this times the wait alone.
    dict.learn(sample.pinyin(), sample.word(), 40);
    {
        // The change is kept, and saved with the first one after.
        const RivalHolder holder(path);
        if (!holder.holds()) return false;
        report("learn, while another process holds the file", 21,
               [&] { dict.learn(sample.pinyin(), sample.word(), 40); });
    }
    // A single run, since only the first learn after the lock is gone has kept changes to save.
    report("learn and save what waited", 1,
           [&] { dict.learn(sample.pinyin(), sample.word(), 40); });
    if (dict.hasUnsavedChanges()) return false;
    report("lookup (the first one sorts)", 1001, [&] { dict.lookup(sample.letters(7), 20); });
    report("lookupPrefix, two letters", 1001, [&] { dict.lookupPrefix(sample.letters(2), 50); });
    report("mostFrequent (the first one sorts)", 1001, [&] { dict.mostFrequent(10'000); });
    // One run asks for all entries of `other`, so the time is that of the whole sweep and not of
    // one call.
    report("frequencyOf, 35,000 times", 11, [&] {
        for (const UserDictEntry& entry : other.entries())
            dict.frequencyOf(entry.pinyin, entry.word);
    });
    return true;
}

// Loads once outside the timing, because the report's name needs the entry count and the search
// needs a filled dictionary.
void benchAuxiliary(const Path& path) {
    AuxDict dict;
    dict.load(path);
    report(formatText("%s, %zu entries: load", pathText(path.filename()).c_str(), dict.size()), 11,
           [&] { AuxDict().load(path); });
    report("search, one letter", 101, [&] { dict.search("s", 50, false); });
}

// The binary file is saved from the dictionary just loaded from the text file, so the two
// benchAuxiliary calls compare the same entries in two formats.
bool benchLists(const Path& textPath, const Path& binaryPath) {
    SampleText sample;
    std::string text;
    for (int i = 0; i < kListLines; ++i) {
        text += join(std::vector{sample.letters(7), std::string(), sample.word(), sample.letters(9),
                                 std::string("1\n")},
                     "\t");
    }
    AuxDict dict;
    if (!replaceFile(textPath, text) || !dict.load(textPath) || !dict.save(binaryPath))
        return false;

    report("50,000 lines: import as custom phrases", 5,
           [&] { User1Dict().importFromFile(textPath); });
    report("import as auxiliary entries", 5, [&] { AuxDict().importFromFile(textPath); });
    benchAuxiliary(textPath);
    benchAuxiliary(binaryPath);
    return true;
}

}  // namespace
}  // namespace zavu

int main(int argc, char** argv) {
    using namespace zavu;
    // The process number keeps two benchmarks that run at once out of each other's files.
    const Path folder = tempFolder() / formatText("zavu_userdata_bench_%lu", currentProcessId());
    const bool ran = benchLearning(folder / "user_dict.txt") &&
                     benchLists(folder / "list.txt", folder / "list.dic");
    // Removed before the result is looked at, so that a failed run leaves no files behind either.
    std::filesystem::remove_all(folder);
    if (!ran) {
        std::fprintf(stderr, "Cannot write to %s\n", pathText(folder).c_str());
        return 1;
    }
    for (int i = 1; i < argc; ++i) benchAuxiliary(argv[i]);
    return 0;
}
