// Types each line of the standard input key by key, prints its first candidate (or its page and the
// list under it), and ends with what that cost and, with --prefixes, how often the first candidate
// began the text while it was being typed. Nothing is learned, and no file of the user's is read.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "engine/candidate_display.h"
#include "engine/key_rules.h"
#include "tools/bench/keystroke.h"
#include "tools/bench/speller.h"

namespace zavu {
namespace {

constexpr char kUsage[] = R"(usage: zavu_bench [OPTION]... DICTIONARY < LINES
  --shuangpin A|B|C  type in that Shuangpin scheme instead of Quanpin
  --syllables        a line is blank-separated syllables, to be turned into keys
  --tones            with --syllables, type each syllable's tone digit as its tone key
  --page             print the whole first page, separated by TABs
  --panel            after each page, print the rows of the list under it, separated by TABs
  --no-fuzzy         match z, c and s only as typed, not also as zh, ch and sh
  --flat             with --syllables, type zh, ch and sh as z, c and s
  --prefixes         a line is its text, a TAB and its input; count the keys after which the
                     first candidate is a beginning of the text
)";

struct Options {
    Config config;
    bool syllables = false;
    Spelling spelling;
    bool wholePage = false;
    bool panel = false;
    bool prefixes = false;
    Path dictionary;
};

std::optional<ShuangpinScheme> schemeNamed(std::string_view name) {
    if (name == "A") return ShuangpinScheme::A;
    if (name == "B") return ShuangpinScheme::B;
    if (name == "C") return ShuangpinScheme::C;
    return std::nullopt;
}

// Gives no value for a command line that main must answer with the usage text: an unknown option
// or scheme, a second dictionary, or none at all. The loop starts at 1 to pass over the program
// name.
std::optional<Options> parseOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // As the last argument it has no scheme after it, fails this test and ends in the
        // rejecting branch.
        if (argument == "--shuangpin" && i + 1 < arguments.size()) {
            const auto scheme = schemeNamed(arguments[++i]);
            if (!scheme) return std::nullopt;
            options.config.mode = InputMode::Shuangpin;
            options.config.shuangpin_scheme = *scheme;
        } else if (argument == "--syllables") {
            options.syllables = true;
        } else if (argument == "--tones") {
            options.spelling.tones = true;
        } else if (argument == "--flat") {
            options.spelling.flat = true;
        } else if (argument == "--page") {
            options.wholePage = true;
        } else if (argument == "--panel") {
            options.panel = true;
        } else if (argument == "--prefixes") {
            options.prefixes = true;
        } else if (argument == "--no-fuzzy") {
            options.config.fuzzy_all = false;
        } else if (!argument.starts_with('-') && options.dictionary.empty()) {
            options.dictionary = argument;
        } else {
            return std::nullopt;
        }
    }
    return options.dictionary.empty() ? std::nullopt : std::optional(options);
}

// Resident memory that no file backs, which is what each application pays for itself.
double privateMegabytes() {
    constexpr std::string_view kLabel = "RssAnon:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kB, so 2048 becomes 2.0 MB.
        if (line.starts_with(kLabel)) return parseInteger<int>(line.substr(kLabel.size())) / 1024.0;
    }
    // Where the file or the label is absent, both readings are 0, and so is the difference that
    // gets printed.
    return 0;
}

// The action hands its results out through what it captures; only the elapsed time is returned.
// The steady clock does not jump when the system time is set.
template <typename Action>
double millisecondsFor(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Needs ascending values. The index is rounded down: of 200 values the 99th percentile is at 199 *
// 99 / 100 = 197, and 100 gives the last. Empty input must be caught first, because size() - 1
// would wrap round.
double percentile(std::span<const double> sorted, std::size_t percent) {
    return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * percent / 100];
}

std::vector<std::string> firstPage(const InputState& state) {
    std::vector<std::string> texts;
    const int count = std::min(pageLimit(), static_cast<int>(state.list.cands.size()));
    for (int i = 0; i < count; ++i) texts.push_back(candidateDisplayText(state, i));
    return texts;
}

// The rows that the user can scroll to, also those not yet paged to.
std::vector<std::string> panelRows(const BottomPanel& panel) {
    std::vector<std::string> rows = panel.bottomItems;
    rows.insert(rows.end(), panel.bottomOverflow.begin(), panel.bottomOverflow.end());
    return rows;
}

// What the keys typed so far showed first, key by key: the states a typist sees on the way.
struct Prefixes {
    std::size_t states = 0;
    std::size_t begun = 0;  // Those whose first candidate is a beginning of the text.

    void count(std::string_view text, std::span<const std::string> page) {
        ++states;
        // Any text starts with the empty string, so an empty first candidate has to be ruled out.
        // For the text 你好, a first candidate 你 counts and 尼 does not.
        if (!page.empty() && !page.front().empty() && text.starts_with(page.front())) ++begun;
    }
};

// With `text`, each state on the way is counted in `prefixes`; its cost is not timed.
std::vector<std::string> typeLine(InputState& state, std::string_view keys,
                                  std::vector<double>& keyTimes,
                                  std::optional<std::string_view> text, Prefixes& prefixes) {
    startOver(state);
    std::vector<std::string> page;
    for (const char key : keys) {
        // The time covers both the key and the making of the page's texts. The times of all lines
        // gather in the caller's one vector.
        keyTimes.push_back(millisecondsFor([&] {
            typeKey(state, key);
            page = firstPage(state);
        }));
        if (text) prefixes.count(*text, page);
    }
    // This is the page after the last key; without keys it is empty.
    return page;
}

int runBenchmark(const Options& options) {
    const auto state = std::make_unique<InputState>();
    useSettings(*state, options.config);
    const double memoryBefore = privateMegabytes();
    // Loading lies between the two memory readings, so private_mb is the growth over the load, not
    // the size of the process.
    const double loadTime = millisecondsFor([&] { state->dicts.loadMainDict(options.dictionary); });
    const double loadMemory = privateMegabytes() - memoryBefore;
    if (!state->dicts.engineLoaded) {
        std::cerr << "zavu_bench: cannot load " << pathText(options.dictionary) << '\n';
        return 1;
    }

    const auto speller = options.syllables ? std::optional<Speller>(*state) : std::nullopt;
    std::vector<double> keyTimes;
    Prefixes prefixes;
    for (std::string line; std::getline(std::cin, line);) {
        // Both input and text are views into line, so they hold only until the next getline.
        std::string_view input = trimBlanks(line);
        std::optional<std::string_view> text;
        if (options.prefixes) {
            // 你好, a TAB and nihao give the text 你好 and the input nihao. A line without a TAB is
            // all text, and no key is typed for it.
            const std::size_t tab = input.find('\t');
            text = input.substr(0, tab);
            input =
                tab == std::string_view::npos ? std::string_view() : trimBlanks(input.substr(tab));
        }
        auto page = typeLine(*state, speller ? speller->keysOf(input, options.spelling) : input,
                             keyTimes, text, prefixes);
        // An empty page grows to one empty text here, so a line without candidates still prints an
        // empty line and the output stays in step with the input.
        if (!options.wholePage) page.resize(1);
        std::puts(join(page, "\t").c_str());
        // The state is cleared only when the next line begins, so these rows are still those of
        // the last key.
        if (options.panel) std::puts(join(panelRows(state->panel), "\t").c_str());
    }

    // The percentiles are read by position, so the times must be in order first.
    std::ranges::sort(keyTimes);
    std::printf("load_ms=%.1f private_mb=%.1f p50_ms=%.3f p99_ms=%.3f max_ms=%.3f", loadTime,
                loadMemory, percentile(keyTimes, 50), percentile(keyTimes, 99),
                percentile(keyTimes, 100));
    if (options.prefixes) {
        std::printf(" prefix_states=%zu prefix_begun=%zu", prefixes.states, prefixes.begun);
    }
    std::puts("");
    return 0;
}

}  // namespace
}  // namespace zavu

int main(int argc, char** argv) {
    // Exit status 0 is a finished run, 1 a dictionary that did not load, and 2 a bad command line.
    // The usage goes to standard error, which keeps it out of the results on standard output.
    const auto options = zavu::parseOptions({argv, argv + argc});
    if (options) return zavu::runBenchmark(*options);
    std::cerr << zavu::kUsage;
    return 2;
}
