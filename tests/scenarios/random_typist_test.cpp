// ZAVU_TYPIST_KEYS and ZAVU_TYPIST_SEED choose a longer or a different run, and ZAVU_TYPIST_TRACE=1
// prints every step before it is taken.

#include <gtest/gtest.h>

#include <random>

#include "base/system.h"
#include "base/text.h"
#include "tests/scenarios/resource_use.h"
#include "tests/scenarios/scenario.h"
#include "tests/scenarios/tool_windows.h"
#include "tools/text_host/candidate_finder.h"
#include "ui/board/board_layout.h"
#include "userdata/config_file.h"

namespace zavu::host {
namespace {

// Each is a list of pieces in the key notation, separated by spaces.
constexpr std::string_view kSpellings =
    "ni hao zhong guo ren min wo men shi jie xi an xian hua er ma shan zh ch sh hp vj go rq sj dz "
    "app hs v w x y r o e a l v3 v1+2*3";
constexpr std::string_view kLetters = "a b c d e f g h i j k l m n o p q r s t u v w x y z A H V Z";
// A piece that is repeated is picked more often: Space stands three times among 32.
constexpr std::string_view kListKeys =
    "<Space> <Space> <Space> <Enter> <Backspace> <Backspace> <Delete> <Tab> <Shift+Tab> <Left> "
    "<Right> <Up> <Down> <Home> <End> <PageUp> <PageDown> <Esc> 1 2 3 4 5 6 7 8 9 0 <Num2> \\ [ ]";
constexpr std::string_view kSymbols =
    "; ' , . / ` - = : \" ? _ + ! @ # ^ ( ) <Shift+,> <NumPlus> <NumMinus> <NumTimes> <NumDivide> "
    "<NumPoint>";
// CapsLock is pressed twice within one piece, so that a step does not leave it on.
constexpr std::string_view kShortcuts =
    "<Shift> <RShift> <Ctrl> <Ctrl> <Alt> <CapsLock><CapsLock> <Ctrl+.> <Ctrl+;> <Ctrl+Down> "
    "<Ctrl+1> <Ctrl+2> <Ctrl+0> <Ctrl+z> <Ctrl+,> <Alt+a> <Shift+Space> <Shift+Enter> "
    "<Ctrl+Shift+Enter> <Ctrl+Shift+1> <Ctrl+Shift+3> <Ctrl+Shift+/>";
constexpr std::string_view kAnnotationsAbove = "<Ctrl+Shift+;> <Ctrl+Shift+'>";
constexpr std::string_view kMenuKeys = "<Down> <Down> <Down> <Up> <Right> <Enter>";

constexpr Quirk kQuirks[] = {Quirk::None,
                             Quirk::RefusesSyncSessions,
                             Quirk::StallsSessions,
                             Quirk::RefusesAllSessions,
                             Quirk::HasNoContext,
                             Quirk::FailsSetText,
                             Quirk::FailsGetTextExt,
                             Quirk::FaultsInGetTextExt,
                             Quirk::SkipsKeyTest};
constexpr ShuangpinScheme kSchemes[] = {ShuangpinScheme::A, ShuangpinScheme::B, ShuangpinScheme::C};
constexpr const wchar_t* kClickableWindows[] = {kCandidateWindowClass, L"ZAVUAuxDictWindow",
                                                L"ZAVUStatusBar", L"ZAVUSoftKeyboard",
                                                L"ZAVUTextBoard"};
// leaveModalLoops takes the first two by index, so their order matters.
constexpr const wchar_t* kDialogs[] = {L"#32770", L"ZAVUDictEditWnd", L"ZAVUModernSettingsWnd"};
constexpr wchar_t kMenuClass[] = L"#32768";
constexpr TfClientId kSecondClient = 2;
constexpr int kStepsPerRound = 120;

Options typistOptions() {
    std::string rows;
    for (const std::string_view code : splitBySpaces(kSpellings)) {
        // Twelve rows are more than the digits 1 to 9 can name, so the lists have further pages.
        for (int row = 0; row < 12; ++row) {
            rows += std::string(code) + formatText("\t词%d\t注\t%d\n", row, row);
        }
    }
    Options options{.userFiles = {{"bh.txt", rows},
                                  {"douy.txt", rows},
                                  {"en.txt", rows},
                                  {"user1.dic", "dz\t1\n北京\n😀\n\n\nni\t2\n你\n"}}};
    // 120 characters, counted up from 刀, all share the reading shi2, which makes a candidate list
    // of many pages.
    for (int rank = 0; rank < 120; ++rank) {
        options.moreWords += toUtf8(static_cast<char32_t>(U'刀' + rank)) + " shi2 30 n\n";
    }
    return options;
}

// A variable that is unset or empty gives the fallback.
int numberFromEnvironment(const char* name, int fallback) {
    const std::string value = environmentValue(name);
    return value.empty() ? fallback : parseInteger<int>(value);
}

// Drives one Scenario with random keys, clicks and changes of focus, settings and framework
// behaviour, while a second service object from the same library comes and goes beside the first.
// All choices draw on m_random in a fixed order, so a seed stands for one sequence of choices. A
// draw that is added or moved changes the runs that follow from it.
class RandomTypist {
public:
    explicit RandomTypist(int seed) : m_random(seed) {
        for (const ControlKind kind : {ControlKind::RichEdit, ControlKind::FrameworkOnly}) {
            m_editors.push_back(&framework().openEditor(kind));
        }
        m_second = m_scenario.host().library().createService();
        // Has to be armed before the first click, since a menu may hold the thread in its own
        // loop.
        leaveModalLoops();
    }

    ~RandomTypist() {
        // The action armed by leaveModalLoops captures this, so an empty one takes over before the
        // object goes.
        once([] { return true; }, [] {});
        m_second->Deactivate();
    }

    // Colour emoji fill a cache of their font's glyphs the first time they are drawn, which is no
    // growth that further typing would repeat.
    void drawEmojiOnce() {
        clickStatusButton(StatusButton::TextBoard);
        const HWND board = findWindow(kTextBoardClass);
        ASSERT_TRUE(board);
        // The board is laid out here with the same function, for its present size and the Symbols
        // tab, to learn where the Emoji tab lies.
        const BoardLayout layout =
            computeBoardLayout(sizeOf(clientRect(board)), Dpi{}, BoardTab::Symbols, 0);
        click(board, centreOf(layout.tabs[static_cast<int>(BoardTab::Emoji)]));
        // Gives the board time to draw the emoji before it is closed.
        settle();
        click(board, centreOf(layout.closeButton));
        m_editors[0]->takeFocus();
    }

    // Rounds of random steps, each ended with Esc, until that many keys have been pressed in all.
    void typeUntil(int keys) {
        // The count runs on across calls: after typeUntil(2000), typeUntil(8000) presses about
        // 6000 more. It is looked at between rounds only, so the last round may overshoot.
        while (m_keysPressed < keys) {
            if (oneIn(3)) changeSettings();
            for (int step = 0; step < kStepsPerRound; ++step) takeStep();
            // Esc has to reach an editor, whatever window or editor the steps left with the focus.
            m_editors[0]->takeFocus();
            press("<Esc>");
            ASSERT_FALSE(findWindow(kCandidateWindowClass) || findWindow(L"ZAVUAuxDictWindow"))
                << "Esc left a list open after " << m_keysPressed << " keys";
            for (Editor* editor : m_editors) editor->setText("");
        }
    }

private:
    // The standard's distributions differ between libraries; this does not.
    int below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    bool oneIn(int chances) { return below(chances) == 0; }
    auto pick(const auto& choices) { return choices[below(std::size(choices))]; }
    std::string_view pickKeys(std::string_view list) { return pick(splitBySpaces(list)); }
    Framework& framework() { return m_scenario.host().framework(); }

    void trace(std::string_view step) const {
        // A string_view need not end in a zero, so it is copied for the %s.
        if (m_tracing) std::fprintf(stderr, "%s ", std::string(step).c_str());
    }

    void press(std::string_view keys) {
        trace(keys);
        for (const Gesture& gesture : parseKeyNotation(keys)) {
            perform(gesture);
            // One step may press several keys, and each gesture counts.
            ++m_keysPressed;
        }
    }

    void takeStep() {
        // The limits are cumulative, so the order of the lines matters. In 1000 rolls 330 are
        // spellings, 200 letters, 260 list keys, 100 symbols, 75 shortcuts, 20 clicks, 5 focus
        // changes, 5 quirks and 4 activations. The last roll annotates one time in eight, or once
        // in 8000 steps.
        const int roll = below(1000);
        if (roll < 330) return press(pickKeys(kSpellings));
        if (roll < 530) return press(pickKeys(kLetters));
        if (roll < 790) return press(pickKeys(kListKeys));
        if (roll < 890) return press(pickKeys(kSymbols));
        if (roll < 965) return press(pickKeys(kShortcuts));
        if (roll < 985) return clickSomewhere();
        if (roll < 990) return changeFocus();
        if (roll < 995) return changeQuirk();
        if (roll < 999) return changeActivation();
        if (oneIn(8)) annotateBriefly();
    }

    // An annotation takes about a second, so these modes are not left on.
    void annotateBriefly() {
        const std::string_view shortcut = pickKeys(kAnnotationsAbove);
        press(shortcut);
        press(pickKeys(kSpellings));
        press("<Space>");
        press(pickKeys(kSymbols));
        // The same shortcut again switches the mode off.
        press(shortcut);
    }

    void clickSomewhere() {
        const HWND window = findWindow(pick(kClickableWindows));
        RECT area{};
        // GetClientRect fails for a window that was not found. An empty area must be passed over
        // too, because below would divide by zero.
        if (!GetClientRect(window, &area) || IsRectEmpty(&area)) return;
        const POINT point = {below(area.right), below(area.bottom)};
        trace("(click)");
        // Between three notches one way and three the other, with zero among them.
        if (oneIn(8)) return turnWheel(window, point, below(7) - 3);
        click(window, point, oneIn(8) ? Button::Right : Button::Left);
        closeDialogs();
        settle();
        m_editors[0]->takeFocus();
    }

    void changeFocus() {
        trace("(focus)");
        // The order is that of a user who leaves the application and comes back to another editor.
        framework().notifyForeground(false);
        pick(m_editors)->takeFocus();
        framework().notifyForeground(true);
        settle();
    }

    void changeQuirk() {
        // None is also among the nine quirks, so the framework behaves normally after five changes
        // in nine.
        const Quirk quirk = oneIn(2) ? Quirk::None : pick(kQuirks);
        trace(formatText("(quirk %d)", static_cast<int>(quirk)));
        framework().setQuirk(quirk);
    }

    // While the second object is active it gets the keys; the first stays active beside it.
    void changeActivation() {
        trace("(activation)");
        // The second object may be inactive already, so Deactivate has to bear being called twice.
        // The first object ends up active in either case.
        m_second->Deactivate();
        m_scenario.host().deactivate();
        m_scenario.host().activate();
        if (oneIn(2)) m_second->Activate(&framework(), kSecondClient);
    }

    // A new object reads the file at once.
    void changeSettings() {
        // Initializers in braces are evaluated in the order written, so the draws come in the same
        // order on each compiler and a seed gives the same settings.
        const Config config = {.mode = oneIn(2) ? InputMode::Shuangpin : InputMode::Quanpin,
                               .shuangpin_scheme = pick(kSchemes),
                               .tone_enabled = !oneIn(4),
                               .punctuation_chinese = !oneIn(4),
                               .row_max = 8 + below(2),
                               .long_words = oneIn(2) ? 9 : 0,
                               .tone_bucket = below(2),
                               .hotkeys_default = !oneIn(4),
                               .page_keys = static_cast<PageKeys>(below(3)),
                               .key_period = static_cast<RecognitionTarget>(below(13)),
                               .sh_comma = oneIn(4),
                               .enter = below(2),
                               .JianvRongw = oneIn(4),
                               .theme = static_cast<Theme>(below(3))};
        trace(formatText("\n(settings: mode %d)", static_cast<int>(config.mode)));
        m_second->Deactivate();
        // The old object is released before the file is written, and its successor is made only
        // afterwards, so that it starts with the new settings.
        m_second.Reset();
        ASSERT_TRUE(saveConfig(config, m_scenario.userPath("config.json")));
        m_scenario.host().deactivate();
        m_scenario.host().activate();
        m_second = m_scenario.host().library().createService();
        m_second->Activate(&framework(), kSecondClient);
    }

    static void closeDialogs() {
        for (const wchar_t* dialog : kDialogs) {
            // Posted and not sent, so that this does not wait for the dialog to close.
            if (const HWND window = findWindow(dialog)) PostMessageW(window, WM_CLOSE, 0, 0);
        }
    }

    // Wanders through a menu until it chooses something or gives up; closes dialogs.
    void leaveModalLoops() {
        // A menu or modal dialog runs its own message loop inside the click that opened it, so
        // clickSomewhere cannot go on until the loop ends. This action does its work from within
        // that loop. It serves once, and therefore arms itself again for the next key or the next
        // menu.
        once(
            [] {
                return findWindow(kMenuClass) || findWindow(kDialogs[0]) || findWindow(kDialogs[1]);
            },
            [this] {
                closeDialogs();
                if (findWindow(kMenuClass)) queueKeys(oneIn(20) ? "<Esc>" : pickKeys(kMenuKeys));
                leaveModalLoops();
            });
    }

    // Members are built in this order and destroyed in reverse: m_editors needs the scenario at
    // once, and m_second is released while the scenario still stands.
    Scenario m_scenario{typistOptions()};
    std::vector<Editor*> m_editors{&m_scenario.host().editor()};
    ComPtr<ITfTextInputProcessor> m_second;
    std::mt19937 m_random;
    int m_keysPressed = 0;
    bool m_tracing = environmentSwitch("ZAVU_TYPIST_TRACE") == '1';
};

TEST(Survival, ARandomTypistBreaksNothing) {
    const int keys = numberFromEnvironment("ZAVU_TYPIST_KEYS", 8000);
    RandomTypist typist(numberFromEnvironment("ZAVU_TYPIST_SEED", 1));
    // An ASSERT inside the method only leaves that method, so the test has to check for the
    // failure itself.
    ASSERT_NO_FATAL_FAILURE(typist.typeUntil(keys / 4));
    ASSERT_NO_FATAL_FAILURE(typist.drawEmojiOnce());
    // The first quarter of the keys, 2000 of 8000 by default, and the emoji fill what is allocated
    // once. Only growth beyond this point is measured.
    const ResourceUse warm = measureResourceUse();
    typist.typeUntil(keys);
    // Room for the windows that are first opened late, their glyphs, and the words learned.
    expectGrowthWithin(
        {.kernelHandles = 32, .gdiObjects = 100, .windowsAndMenus = 40, .heapBytes = 8 << 20},
        warm);
}

}  // namespace
}  // namespace zavu::host
