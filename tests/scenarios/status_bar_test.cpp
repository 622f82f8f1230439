/*
 * Works the status bar, the main menu and the tool windows with real clicks, then checks the typed
 * text, the saved settings, the visible windows or the colours on screen. A menu or message box
 * holds up the click that opens it, so whatever has to happen inside is handed to onceShown before
 * that click. Most tests build a new Scenario for each case, since a mode switched in one would
 * carry over to the next. The last test measures what repeated opening and closing leaves behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenarios/resource_use.h"
#include "tests/scenarios/tool_windows.h"
#include "tools/text_host/candidate_finder.h"
#include "ui/board/board_layout.h"
#include "ui/keyboard/keyboard_geometry.h"
#include "ui/toolkit/process.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/theme.h"

namespace zavu::host {
namespace {

TEST(StatusBar, EachButtonSwitchesItsModeAndTheModeSurvivesARestart) {
    struct Case {
        StatusButton button;
        std::string keys;
        std::string document;
    };
    const Case cases[] = {
        {StatusButton::ChineseEnglish, "hao<Space>", "hao "},
        {StatusButton::Punctuation, "hao<Space>,", "好,"},

        {StatusButton::InputMode, "hp<Space>", "好"},
    };
    for (const auto& [button, keys, document] : cases) {
        SCOPED_TRACE(keys);
        Scenario scenario;
        clickStatusButton(button);
        expectFocusInDocument(scenario);
        EXPECT_EQ(scenario.type(keys), document);
        scenario.restart();
        // The restart empties the document, so the same keys must give the same text, now from the
        // saved mode.
        EXPECT_EQ(scenario.type(keys), document);
    }
}

TEST(StatusBar, AToolOpenedWhileTypingLeavesTheCandidatesInSight) {
    const std::pair<std::string, std::function<void()>> tools[] = {
        {"text-board", [] { clickStatusButton(StatusButton::TextBoard); }},
        {"soft-keyboard", [] { chooseFromMainMenu(MenuCommand::SoftKeyboard); }},
    };
    for (const auto& [tool, open] : tools) {
        SCOPED_TRACE(tool);
        Scenario scenario;
        scenario.type("nihao");
        open();
        // Opening a tool must neither end the input nor hide its list; the Space below proves that
        // the input is still alive.
        EXPECT_TRUE(IsWindowVisible(findWindow(kCandidateWindowClass)));
        scenario.screenshot("typing-beside-" + tool);
        EXPECT_EQ(scenario.type("<Space>"), "你好");
    }
}

TEST(StatusBar, TheWidthButtonGoesOnFromTheSavedMode) {
    Scenario scenario;
    // The first click saves full width. After the restart the second must start from that saved
    // value and turn it off; starting from the default, it would save true again.
    for (const bool fullWidth : {true, false}) {
        clickStatusButton(StatusButton::Width);
        EXPECT_EQ(scenario.savedConfig().fullwidth, fullWidth);
        scenario.restart();
    }
}

TEST(StatusBar, CannotBeDraggedOffTheScreen) {
    Scenario scenario;
    const HWND bar = findWindow(kStatusBarClass);
    const RECT screen = virtualScreen();
    drag(bar, {8, 15}, {screen.right, screen.bottom});
    // At the far side the corner stops 60 pixels short of the right and bottom edges, which keeps
    // part of the bar within reach. At the near side it stops at the screen's own corner.
    EXPECT_EQ(cornerOf(windowRect(bar)), (POINT{screen.right - 60, screen.bottom - 60}));
    drag(bar, {10, 17}, {-screen.right, -screen.bottom});
    EXPECT_EQ(cornerOf(windowRect(bar)), cornerOf(screen));
}

// Runs Notepad as a foreign foreground window for as long as the object lives. It owns the process
// handle and ends the process in its destructor.
class OtherProgram {
public:
    OtherProgram() {
        // CreateProcessW may write to its command line, so this has to be an array and not a
        // pointer to a literal.
        wchar_t command[] = L"notepad.exe";
        STARTUPINFOW startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        EXPECT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &started));
        CloseHandle(started.hThread);
        m_process.reset(started.hProcess);
    }
    ~OtherProgram() {
        TerminateProcess(m_process.get(), 0);
        // TerminateProcess only starts the ending. Waiting here makes sure that the process is
        // gone before the test takes the focus back.
        WaitForSingleObject(m_process.get(), INFINITE);
    }

    bool isInFront() const {
        // Compares process ids, so it holds for whichever window of the program is in front.
        return windowProcessId(GetForegroundWindow()) == GetProcessId(m_process.get());
    }

private:
    KernelHandle m_process;
};

TEST(StatusBar, TheWatchdogHidesItBehindAnotherProgram) {
    Scenario scenario;
    const HWND bar = findWindow(kStatusBarClass);
    {
        const OtherProgram other;
        // The false notice below means something only once Notepad really is in front.
        ASSERT_TRUE(waitUntil([&] { return other.isInFront(); }));
        // As though the framework had missed the change.
        scenario.host().framework().notifyForeground(true);
        // Checked at once, before the watchdog has had time to act; the wait after it then shows
        // that the watchdog alone hides the bar.
        ASSERT_TRUE(IsWindowVisible(bar));
        EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(bar); }));
    }
    // The same the other way round: the editor has the focus, the framework claims otherwise, and
    // the watchdog must bring the bar back.
    scenario.host().editor().takeFocus();
    scenario.host().framework().notifyForeground(false);
    ASSERT_FALSE(IsWindowVisible(bar));
    EXPECT_TRUE(waitUntil([&] { return IsWindowVisible(bar); }));
}

TEST(MainMenu, ModeCommandsChangeWhatIsTyped) {
    using enum MenuCommand;
    struct Case {
        std::vector<MenuCommand> commands;
        std::string keys;
        std::string document;
    };
    // The command chosen last wins between pinyin output and inline annotation, so the same two
    // commands in either order give hǎo or 好(hǎo). Choosing AnnotateInline a second time turns it
    // off, and the AnnotateWords chosen before it does not come back.
    const Case cases[] = {
        {{Shuangpin}, "hp<Space>", "好"},
        {{Shuangpin, Quanpin}, "hao<Space>", "好"},
        {{AnnotateInline, PinyinInput}, "haox<Space>", "hǎo"},
        {{PinyinInput, AnnotateInline}, "haox<Space>", "好(hǎo)"},
        {{AnnotateWords, AnnotateInline, AnnotateInline}, "haox<Space>", "好"},
    };
    for (const auto& [commands, keys, document] : cases) {
        SCOPED_TRACE(document);
        Scenario scenario;
        for (const MenuCommand command : commands) chooseFromMainMenu(command);
        expectFocusInDocument(scenario);
        EXPECT_EQ(scenario.type(keys), document);
    }
}

TEST(MainMenu, AnnotationCommandsWriteAboveTheText) {
    for (const auto command : {MenuCommand::AnnotateCharacters, MenuCommand::AnnotateWords}) {
        Scenario scenario;
        chooseFromMainMenu(command);
        scenario.type("haox<Space>");
        // Exactly two lines are expected, the reading first and the text below it.
        EXPECT_THAT(split(scenario.document(), '\n'),
                    testing::ElementsAre(testing::HasSubstr("hǎo"), testing::HasSubstr("好")));
    }
}

TEST(MainMenu, OpensFromTheCandidatesAndSwitchesTheStatusBar) {
    Scenario scenario;
    chooseFromMainMenu(MenuCommand::StatusBar);
    EXPECT_FALSE(findWindow(kStatusBarClass));
    scenario.restart();
    EXPECT_FALSE(findWindow(kStatusBarClass));

    scenario.type("hao");
    // There is no status bar to open the menu from, so it is opened from the candidate window. The
    // input must survive that, and Space still commits 好.
    chooseFromMainMenu(MenuCommand::StatusBar, kCandidateWindowClass);
    EXPECT_TRUE(findWindow(kStatusBarClass));
    EXPECT_EQ(scenario.type("<Space>"), "好");
}

TEST(MainMenu, OpensFromTheAuxiliaryWindowWhicheverWindowCameFirst) {
    // The user file holds an entry under hao, and the slash after hao brings up the window that
    // the menu is then opened from.
    Scenario scenario({.userFiles = {{"user1.dic", "hao\t1\n你好\n"}}});
    scenario.type("hao/");
    chooseFromMainMenu(MenuCommand::TextBoard, L"ZAVUAuxDictWindow");
    EXPECT_TRUE(findWindow(kTextBoardClass));
}

TEST(MainMenu, OpensTheSettings) {
    for (const auto command : {MenuCommand::Settings, MenuCommand::Dictionaries}) {
        Scenario scenario;
        chooseFromMainMenu(command);
        const HWND settings = findWindow(L"ZAVUModernSettingsWnd");
        ASSERT_TRUE(settings);
        // SendMessageW returns after the window has handled the close, so the next round does not
        // find the old one.
        SendMessageW(settings, WM_CLOSE, 0, 0);
    }
}

TEST(MainMenu, SaysWhereAMissingHelpPageWasLookedFor) {
    Scenario scenario;
    // Filled in by the inner callback through a reference, so it has to outlive the click below.
    std::wstring message(1000, L'\0');
    onceShown(kMenuClass, [&] {
        queueMenuClick(static_cast<UINT>(MenuCommand::Help));
        // Arranged from inside the menu's callback, because the box appears only after the queued
        // menu choice has been carried out.
        onceShown(kMessageBoxClass, [&] {
            const HWND box = findWindow(kMessageBoxClass);
            // The call returns the length without the terminating null, and resizing to it cuts
            // off the unused part of the buffer.
            message.resize(GetDlgItemTextW(box, kMessageBoxText, message.data(), 1000));
            PostMessageW(box, WM_CLOSE, 0, 0);
        });
    });
    click(findWindow(kStatusBarClass), {10, 10}, Button::Right);
    const Path page = scenario.libraryPath().replace_filename("help") / "ZAVU_Help.html";
    EXPECT_EQ(toUtf8(message), "未找到帮助文件：\n" + pathText(page));
}

TEST(MainMenu, TheServiceMayBeReleasedUnderIt) {
    Scenario scenario;
    onceShown(kMenuClass, [&] {
        scenario.host().releaseService();
        // The menu's code is still running beneath this callback. If the library agreed to be
        // unloaded now, the click would return into code that is no longer there.
        EXPECT_FALSE(scenario.host().library().canUnload());
    });
    click(findWindow(kStatusBarClass), {10, 10}, Button::Right);
    EXPECT_EQ(visibleWindows(), std::vector{scenario.host().editor().frame()});
    // Once the click has returned, nothing of the service may hold the library any longer.
    EXPECT_TRUE(scenario.host().library().canUnload());
}

TEST(ToolWindows, TypingWorksWhenNoWindowCanBeCreated) {
    Scenario scenario;
    // The Scenario's own service was started before the hook and may already have windows, so it
    // makes way for one started under the hook.
    scenario.host().releaseService();
    // A nonzero result for HCBT_CREATEWND makes Windows refuse the window; other hook codes get
    // zero and go ahead. The hook covers this thread only.
    const HOOKPROC refuse = [](int code, WPARAM, LPARAM)
                                CALLBACK -> LRESULT { return code == HCBT_CREATEWND; };
    const HHOOK hook = SetWindowsHookExW(WH_CBT, refuse, nullptr, GetCurrentThreadId());
    const auto service = scenario.host().library().createService();
    service->Activate(&scenario.host().framework(), 1);
    EXPECT_EQ(scenario.type("nihao<Space>hao1,"), "你好好，");
    EXPECT_EQ(visibleWindows(), std::vector{scenario.host().editor().frame()});
    // The service is shut down while the hook is still in place, so it gets no chance to create a
    // window late.
    service->Deactivate();
    UnhookWindowsHookEx(hook);
}

COLORREF colourAt(HWND window, POINT point) {
    // Carries out any pending painting first, so that the pixel read shows the current contents.
    UpdateWindow(window);
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, point.x, point.y);
    ReleaseDC(window, dc);
    return colour;
}

// Looks at the plain strip at the top of the window, between its border and its first control.
void expectBackground(HWND window, Theme theme) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(window);
    const int middle = clientRect(window).right / 2;
    // The offset of three grows with the window's scale, so it stays past the border at a higher
    // dpi too.
    EXPECT_EQ(colourAt(window, {middle, 3 * getWindowDpi(window)(1)}),
              getThemePalette(theme).background);
}

// Call this before the click that opens the window. The name is copied because the callback runs
// after this function has returned, while the Scenario is held by reference and must still exist
// then. Esc closes the window and lets the click return.
void screenshotInside(const wchar_t* className, Scenario& scenario, std::string name) {
    onceShown(className, [&scenario, name] {
        scenario.screenshot(name);
        queueKeys("<Esc>");
    });
}

// Besides checking the colours, this leaves a picture of every window for ZAVU_SCREENSHOTS.
TEST(ToolWindows, EachWearsTheConfiguredTheme) {
    // A host that scales itself sees the system's dpi, so that a picture can be taken at 144.
    SetProcessDPIAware();
    for (const auto& [theme, name] : {std::pair(Theme::Light, "light"), {Theme::Dark, "dark"}}) {
        Scenario scenario({.config = {.theme = theme}});
        const auto picture = [&](std::string_view what) {
            scenario.screenshot(formatText("%s-%s", std::string(what).c_str(), name));
        };
        const HWND bar = findWindow(kStatusBarClass);
        expectBackground(bar, theme);
        picture("status_bar");
        screenshotInside(kMenuClass, scenario, formatText("main_menu-%s", name));
        click(bar, {10, 10}, Button::Right);

        chooseFromMainMenu(MenuCommand::SoftKeyboard);
        const HWND keyboard = findWindow(kSoftKeyboardClass);
        expectBackground(keyboard, theme);
        const Dpi scale = getWindowDpi(keyboard);
        const KeyboardGeometry keys = layoutSoftKeyboard(clientRect(keyboard).right, scale);
        picture("soft_keyboard");
        screenshotInside(kMenuClass, scenario, formatText("layout_menu-%s", name));
        click(keyboard, centreOf(keys[KeyboardButton::LayoutMenu]));
        // Three steps on from the starting layout, then Shift, so the picture shows the shifted
        // side of another layout.
        for (int step = 0; step < 3; ++step) click(keyboard, centreOf(keys[KeyboardButton::Next]));
        click(keyboard, centreOf(keys[KeyboardButton::Shift]));
        picture("soft_keyboard_shifted");
        click(keyboard, centreOf(keys[KeyboardButton::Close]));

        clickStatusButton(StatusButton::TextBoard);
        const HWND board = findWindow(kTextBoardClass);
        expectBackground(board, theme);
        for (const BoardTab tab : {BoardTab::Symbols, BoardTab::Emoji, BoardTab::Snippets}) {
            // Computed anew for each tab because the layout depends on the tab that is open.
            const BoardLayout layout =
                computeBoardLayout(sizeOf(clientRect(board)), getWindowDpi(board), tab, 0);
            click(board, centreOf(layout.tabs[static_cast<int>(tab)]));
            picture(formatText("text_board-%d", static_cast<int>(tab)));
            // The menu on a cell and the add button are pictured on the snippets tab only.
            if (tab != BoardTab::Snippets) continue;
            screenshotInside(kMenuClass, scenario, formatText("board_menu-%s", name));
            click(board, centreOf(layout.cell(0, 0)), Button::Right);
            screenshotInside(L"ZAVUDictEditWnd", scenario, formatText("entry_dialog-%s", name));
            click(board, centreOf(layout.addButton));
        }
    }
}

TEST(ToolWindows, OpeningAndClosingThemLeaksNothing) {
    Scenario scenario;
    const auto openAndCloseAll = [] {
        // The same two commands open the tools on the first turn and close them on the second, so
        // each call ends with both closed.
        for (int turn = 0; turn < 2; ++turn) {
            chooseFromMainMenu(MenuCommand::SoftKeyboard);
            clickStatusButton(StatusButton::TextBoard);
        }
    };
    // One round before measuring keeps whatever is set up only once out of the comparison.
    openAndCloseAll();
    const ResourceUse before = measureResourceUse();
    for (int round = 0; round < 200; ++round) {
        openAndCloseAll();
        // Also hides and shows the windows that follow the foreground, so a leak there is counted
        // as well.
        scenario.host().framework().notifyForeground(false);
        scenario.host().framework().notifyForeground(true);
    }
    // The limits are far below one leak per round: a single handle lost each time would add 200
    // against the 4 allowed. For the heap, 1 << 20 bytes over 200 rounds leaves about 5 KB a
    // round.
    expectGrowthWithin({.kernelHandles = 4, .gdiObjects = 4, .heapBytes = 1 << 20}, before);
}

}  // namespace
}  // namespace zavu::host
