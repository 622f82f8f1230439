#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "ui/board/board_layout.h"
#include "ui/board/color_emoji.h"
#include "ui/toolkit/gdi.h"
#include "ui/toolkit/popup.h"
#include "userdata/text_board_store.h"

namespace zavu {

// The panel of symbols, emoji and snippets that a click commits.
class TextBoard final : public ToolWindow {
public:
    std::function<void(const std::string& text)> outputCallback;

    bool create();

private:
    enum class DragKind { Window, Height, Thumb };

    // The entry that a command was opened on.
    struct Target {
        TextBoardStore& list;
        int index;
        std::string text;
    };

    struct Fonts {
        Font text;  // The title, the tabs, the buttons and the snippets.
        Font symbol;
        Font symbolFallback;
        Font emoji;
    };

    MessageResult onMessage(const Message& message) override;
    RECT place(const RECT& workArea, Dpi scale) const override;
    void createFonts(Dpi scale) override;
    void paint(HDC dc, const RECT& client) override;
    void onLeftButtonDown(POINT point) override;
    void onRightButtonDown(POINT point) override;
    void onHover(std::optional<POINT> point) override;
    void onDrag(const WindowDrag& drag) override;

    // Of the current tab, whose file is read when it is first needed.
    TextBoardStore& store();
    BoardLayout layout();
    std::optional<int> cellAt(POINT point);

    void selectTab(BoardTab tab);
    void scrollTo(int scroll);
    void startDrag(DragKind kind);
    void grabThumb(int y);
    void dragThumb(int y);
    void dragHeight(const WindowDrag& drag);

    void addEntry();
    void editEntry(const Target& target);
    void confirmDelete(const Target& target);
    std::optional<std::string> askForText(const char* title, const std::string& text);
    void showChange();

    void paintControls(HDC dc, const BoardLayout& board) const;
    void paintNotice(HDC dc, const BoardLayout& board);
    void paintCells(HDC dc, const BoardLayout& board);
    void paintEntry(HDC dc, const RECT& cell, std::string_view text, COLORREF fill);
    void paintSnippet(HDC dc, const RECT& cell, std::string_view text, Dpi scale) const;
    void paintScrollBar(HDC dc, const BoardLayout& board) const;

    Fonts m_fonts;
    ColorEmojiPainter m_emojiPainter;
    std::array<std::optional<TextBoardStore>, kBoardTabCount> m_stores;
    BoardTab m_tab = BoardTab::Symbols;
    int m_scroll = 0;
    std::optional<int> m_hoverCell;
    DragKind m_dragKind = DragKind::Window;
    int m_thumbGrab = 0;  // From the thumb's top to the cursor.
};

}  // namespace zavu
