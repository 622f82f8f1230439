#include <gmock/gmock.h>

#include "base/text.h"
#include "tests/scenarios/resource_use.h"
#include "tests/scenarios/tool_windows.h"
#include "ui/board/board_layout.h"
#include "ui/toolkit/process.h"

namespace zavu::host {
namespace {

constexpr wchar_t kDialogClass[] = L"ZAVUDictEditWnd";
constexpr char kSymbolsFile[] = "board_symbols.txt";
constexpr int kDefaultSymbols = 123;
enum CellCommand : UINT { Edit = kFirstChoice, Delete };

class Board {
public:
    Board() {
        clickStatusButton(StatusButton::TextBoard);
        m_window = findWindow(kTextBoardClass);
        EXPECT_TRUE(m_window);
    }

    HWND window() const { return m_window; }
    // Of a grid that scrolls; its first cells lie where those of a shorter one do.
    BoardLayout layout() const {
        return computeBoardLayout(sizeOf(clientRect(m_window)), Dpi{}, m_tab, kDefaultSymbols);
    }

    void press(const RECT& part) const { click(m_window, centreOf(part)); }
    // Counted on the screen, whatever the scroll.
    void pressCell(int cell) const { press(layout().cell(cell, 0)); }
    void selectTab(BoardTab tab) {
        press(layout().tabs[static_cast<int>(tab)]);
        m_tab = tab;
    }

    void add(const std::function<void()>& inDialog) const {
        onceShown(kDialogClass, inDialog);
        press(layout().addButton);
    }
    void command(int cell, CellCommand id, const std::function<void()>& inDialog) const {
        onceShown(kMenuClass, [&] {
            queueMenuClick(id);
            onceShown(id == Edit ? kDialogClass : kMessageBoxClass, inDialog);
        });
        click(m_window, centreOf(layout().cell(cell, 0)), Button::Right);
    }

private:
    HWND m_window;
    BoardTab m_tab = BoardTab::Symbols;
};

std::function<void()> entering(const wchar_t* text) {
    return [text] {
        SetWindowTextW(GetFocus(), text);
        queueKeys("<Enter>");
    };
}

std::function<void()> answering(int button) {
    return [button] { queueClick(GetDlgItem(findWindow(kMessageBoxClass), button), {5, 5}); };
}

TEST(TextBoard, CommitsFromEveryTabAndStaysOpen) {
    Scenario scenario;
    Board board;
    board.pressCell(1);
    board.selectTab(BoardTab::Emoji);
    board.pressCell(0);
    board.selectTab(BoardTab::Snippets);
    board.pressCell(2);
    EXPECT_EQ(scenario.type("hao<Space>"), "×😀（此处待补充）好");
    expectFocusInDocument(scenario);
    board.press(board.layout().closeButton);
    EXPECT_FALSE(findWindow(kTextBoardClass));
}

TEST(TextBoard, ADoubleClickCommitsOnce) {
    Scenario scenario;
    const Board board;
    doubleClick(board.window(), centreOf(board.layout().cell(1, 0)));
    EXPECT_EQ(scenario.document(), "×");
}

TEST(TextBoard, ScrollsByWheelArrowsAndThumb) {
    Scenario scenario;
    const Board board;
    const BoardLayout layout = board.layout();
    turnWheel(board.window(), {100, 200}, -2);
    board.pressCell(0);
    board.press(layout.downArrow);
    board.pressCell(0);
    board.press(layout.upArrow);
    board.pressCell(1);
    drag(board.window(), centreOf(*layout.thumb(60)), {0, 300});
    board.press(layout.cell(kDefaultSymbols - 1, layout.maxScroll()));
    turnWheel(board.window(), {100, 200}, 100);
    board.pressCell(0);
    EXPECT_EQ(scenario.document(), "∑⊃∏┼√");
}

TEST(TextBoard, ItsHeightIsDraggedWithinLimits) {
    Scenario scenario;
    const Board board;
    drag(board.window(), {100, 416}, {50, -400});
    EXPECT_EQ(sizeOf(windowRect(board.window())), (SIZE{520, 200}));
    turnWheel(board.window(), {100, 100}, -100);
    drag(board.window(), {100, 196}, {0, 220});
    const BoardLayout layout = board.layout();
    board.press(layout.cell(kDefaultSymbols - 1, layout.maxScroll()));
    EXPECT_EQ(scenario.document(), "┼");
}

TEST(TextBoard, AddsEditsAndDeletesEntries) {
    Scenario scenario({.userFiles = {{kSymbolsFile, "// 我的符号\n甲\t7\n\n// 常用\n乙\t0\n"}}});
    const Board board;
    board.add(entering(L"丙"));
    scenario.screenshot("text-board-of-a-file-with-comments");
    board.add(entering(L""));
    board.command(0, Edit, entering(L"丁"));
    board.command(1, Delete, answering(IDCANCEL));
    EXPECT_EQ(scenario.userFile(kSymbolsFile), "// 我的符号\n丁\t7\n\n// 常用\n乙\t0\n丙\t0\n");
    board.command(1, Delete, answering(IDOK));
    EXPECT_EQ(scenario.userFile(kSymbolsFile), "// 我的符号\n丁\t7\n\n// 常用\n丙\t0\n");

    expectFocusInDocument(scenario);
    board.pressCell(1);
    EXPECT_EQ(scenario.document(), "丙");
}

TEST(TextBoard, ADamagedFileGivesWhatItCan) {
    Scenario scenario(
        {.userFiles = {{kSymbolsFile, "\xFF\xFF\t\n\t5\n甲\t99999999999\n\xE4\xB9"}}});
    Board().pressCell(1);
    EXPECT_EQ(scenario.document(), "甲");
}

TEST(TextBoard, AUtf16FileIsReadAndABrokenOneKeptAside) {
    const std::string wide = encodeText("甲\t0\r\n乙\t0\r\n", TextEncoding::Utf16LittleEndian);
    {
        Scenario scenario({.userFiles = {{kSymbolsFile, wide}}});
        Board().pressCell(1);
        EXPECT_EQ(scenario.document(), "乙");
    }
    // The board goes on with its defaults, and says where the file was kept.
    const std::string cutShort = wide.substr(0, wide.size() - 1);
    Scenario scenario({.userFiles = {{kSymbolsFile, cutShort}}});
    Board().pressCell(1);
    scenario.screenshot("text-board-kept-aside");
    EXPECT_EQ(scenario.document(), "×");
    EXPECT_EQ(readWholeFile(keptAsideName(scenario.userPath(kSymbolsFile), kUnreadableMark)).bytes,
              cutShort);
    EXPECT_THAT(scenario.userFile(kSymbolsFile), testing::StartsWith("√\t0\n×\t0\n"));
}

TEST(TextBoard, AFileThatCannotBeReadIsLeftAlone) {
    Scenario scenario({.userFiles = {{kSymbolsFile, "甲\t0\n"}}});
    {
        const KernelHandle noReaders(CreateFileW(scenario.userPath(kSymbolsFile).c_str(),
                                                 GENERIC_READ, FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                 nullptr, OPEN_EXISTING, 0, nullptr));
        Board().pressCell(0);
    }
    EXPECT_EQ(scenario.userFile(kSymbolsFile), "甲\t0\n");
}

TEST(TextBoard, TheServiceMayBeReleasedUnderItsDialogs) {
    for (const CellCommand id : {Edit, Delete}) {
        Scenario scenario({.userFiles = {{kSymbolsFile, "甲\t0\n"}}});
        Board().command(0, id, [&] { scenario.host().releaseService(); });
        EXPECT_EQ(visibleWindows(), std::vector{scenario.host().editor().frame()});
        EXPECT_EQ(scenario.userFile(kSymbolsFile), "甲\t0\n");
    }
}

TEST(TextBoard, ItsMenuAndDialogLeakNothing) {
    Scenario scenario({.userFiles = {{kSymbolsFile, "甲\t0\n"}}});
    const Board board;
    const auto openAndCancel = [&] { board.command(0, Edit, [] { queueKeys("<Esc>"); }); };
    openAndCancel();
    const ResourceUse before = measureResourceUse();
    for (int round = 0; round < 200; ++round) openAndCancel();
    expectGrowthWithin({.kernelHandles = 4, .gdiObjects = 4, .heapBytes = 1 << 20}, before);
}

}  // namespace
}  // namespace zavu::host
