#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "base/system.h"
#include "tests/scenarios/scenario.h"
#include "ui/toolkit/process.h"
#include "userdata/user_dict.h"

// Two applications, one of either width, that type on one profile at the same time.
namespace zavu::host {
namespace {

struct DesktopCloser {
    void operator()(HDESK desktop) const { CloseDesktop(desktop); }
};
using DesktopHandle = std::unique_ptr<std::remove_pointer_t<HDESK>, DesktopCloser>;

struct Word {
    std::string keys;
    std::string text;
    std::string table;  // As fixtureDict reads it.
};

// Syllables that are spelled alike in the dictionary and at the keyboard, and that a sequence of
// them can be cut into in one way only.
std::vector<Word> makeWords(int count) {
    constexpr std::array kInitials = {"b", "p", "m", "d", "t", "n", "l", "g", "k", "h"};
    constexpr std::array kFinals = {"a", "ai", "ao", "ou"};
    std::vector<std::string> syllables;
    for (const char* initial : kInitials) {
        for (const char* final : kFinals) syllables.push_back(std::string(initial) + final);
    }
    std::vector<Word> words;
    for (int i = 0; i < count; ++i) {
        const std::string& first = syllables[i % syllables.size()];
        const std::string& second = syllables[i / syllables.size()];
        Word word{first + second, toUtf8(U'丁' + 2 * i) + toUtf8(U'丂' + 2 * i)};
        word.table =
            formatText("%s %s1-%s1 100 n\n", word.text.c_str(), first.c_str(), second.c_str());
        words.push_back(std::move(word));
    }
    return words;
}

std::string typing(std::span<const Word> words) {
    std::string keys;
    for (const Word& word : words) keys += word.keys + "<Space>";
    return keys;
}

std::string documentOf(std::span<const Word> words) {
    std::string text;
    for (const Word& word : words) text += word.text;
    return text;
}

// The text host of the other width, on a desktop of its own: injected keys go to the foreground
// window of the desktop that they are sent from, so the two hosts type without taking turns.
class RivalHost {
public:
    RivalHost(const Path& program, const Path& library, std::string_view keys,
              const Path& screenshot)
        : m_desktop(CreateDesktopW(kDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr)) {
        SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
        HANDLE read = nullptr;
        HANDLE write = nullptr;
        EXPECT_TRUE(CreatePipe(&read, &write, &inherited, 0));
        m_output.reset(read);
        const KernelHandle childOutput(write);
        SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);

        std::wstring desktop = std::wstring(L"WinSta0\\") + kDesktop;
        STARTUPINFOW startup{.cb = sizeof startup,
                             .lpDesktop = desktop.data(),
                             .dwFlags = STARTF_USESTDHANDLES,
                             .hStdOutput = write,
                             .hStdError = write};
        std::wstring commandLine = L'"' + program.native() + L"\" \"" + library.native() +
                                   L"\" \"" + toWide(keys) + L"\" \"" + screenshot.native() + L'"';
        PROCESS_INFORMATION process{};
        EXPECT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                   nullptr, nullptr, &startup, &process))
            << pathText(program);
        m_process.reset(process.hProcess);
        CloseHandle(process.hThread);
    }

    RivalHost(const RivalHost&) = delete;
    RivalHost& operator=(const RivalHost&) = delete;
    ~RivalHost() {
        if (m_process) TerminateProcess(m_process.get(), 1);
    }

    // Waits for the end, and returns what the host printed: its document.
    std::string finish() {
        std::string output;
        char buffer[4096];
        DWORD count = 0;
        while (m_output && ReadFile(m_output.get(), buffer, sizeof buffer, &count, nullptr) &&
               count > 0) {
            output.append(buffer, count);
        }
        if (m_process) WaitForSingleObject(m_process.get(), INFINITE);
        while (output.ends_with('\n') || output.ends_with('\r')) output.pop_back();
        return output;
    }

private:
    static constexpr wchar_t kDesktop[] = L"ZAVU rival host";

    DesktopHandle m_desktop;
    KernelHandle m_output;
    KernelHandle m_process;
};

TEST(SharedProfile, HostsOfBothWidthsTypingAtOnceKeepEveryLearnedWord) {
    // The other width's host and library; only a 64-bit system runs both.
    const Path rivalProgram = environmentPath("ZAVU_RIVAL_HOST");
    const Path rivalLibrary = environmentPath("ZAVU_RIVAL_LIBRARY");
    if (rivalProgram.empty() || rivalLibrary.empty()) {
        GTEST_SKIP() << "ZAVU_RIVAL_HOST and ZAVU_RIVAL_LIBRARY name no host of the other width";
    }
    ASSERT_TRUE(fileExists(rivalProgram)) << pathText(rivalProgram);
    ASSERT_TRUE(fileExists(rivalLibrary)) << pathText(rivalLibrary);
    constexpr int kWordsEach = 60;
    const std::vector<Word> words = makeWords(2 * kWordsEach);
    const std::span<const Word> mine(words.data(), kWordsEach);
    const std::span<const Word> theirs(words.data() + kWordsEach, kWordsEach);
    std::string table;
    for (const Word& word : words) table += word.table;

    Scenario scenario({.moreWords = table});
    const Path library = scenario.libraryPath().replace_filename(rivalLibrary.filename());
    ASSERT_TRUE(CopyFileW(rivalLibrary.c_str(), library.c_str(), FALSE));
    RivalHost rival(rivalProgram, library, typing(theirs),
                    scenario.libraryPath().replace_filename("rival.png"));

    // Once the other host has begun to learn.
    user_dict learned;
    const Path path = scenario.userPath("user_dict.txt");
    ASSERT_TRUE(waitUntil([&] {
        learned.load(path);
        return learned.hasWord(theirs.front().text);
    }));
    // The other desktop's window took the display's focus as it opened.
    scenario.host().editor().takeFocus();
    EXPECT_EQ(scenario.type(typing(mine)), documentOf(mine));
    EXPECT_EQ(rival.finish(), documentOf(theirs));

    learned.load(path);
    std::vector<std::string> lost;
    for (const Word& word : words) {
        if (!learned.hasWord(word.text)) lost.push_back(word.keys);
    }
    EXPECT_THAT(lost, testing::IsEmpty());
}

}  // namespace
}  // namespace zavu::host
