#include "ui/board/text_board.h"
#include "ui/toolkit/draw.h"
#include "ui/toolkit/fonts.h"

namespace zavu {
namespace {

constexpr int kEmojiSize = 25;

const wchar_t* symbolFace() {
    constexpr const wchar_t* kPreferred = L"MS UI Gothic";
    static const wchar_t* const face = isFontInstalled(kPreferred) ? kPreferred : uiFontFace();
    return face;
}

}  // namespace

void TextBoard::createFonts(Dpi scale) {
    constexpr const wchar_t* kFallbackFace = L"Segoe UI Symbol";
    m_fonts = {.text = makeFont(uiFontFace(), scale.fontHeight(10)),
               .symbol = makeFont(symbolFace(), scale.fontHeight(14)),
               .symbolFallback = makeFont(kFallbackFace, scale.fontHeight(14)),
               .emoji = makeFont(kFallbackFace, scale.fontHeight(kEmojiSize))};
}

void TextBoard::paint(HDC dc, const RECT& client) {
    const BoardLayout board = layout();
    drawFrame(dc, client);
    paintControls(dc, board);
    paintNotice(dc, board);
    paintCells(dc, board);
    paintScrollBar(dc, board);
}

void TextBoard::paintControls(HDC dc, const BoardLayout& board) const {
    const Dpi scale = dpi();
    const HFONT font = m_fonts.text.get();
    const RECT title{scale(10), 0, board.addButton.left - scale(4), board.titleBand.bottom};
    drawText(dc, "粘贴板", title, font, palette().text, kMiddleLeft);
    drawRoundButton(dc, board.addButton, scale, palette(), "+", {}, font);
    drawRoundButton(dc, board.closeButton, scale, palette(), "×", {}, font);
    for (int index = 0; index < kBoardTabCount; ++index) {
        const auto tab = static_cast<BoardTab>(index);
        drawRoundButton(dc, board.tabs[index], scale, palette(), boardTabName(tab),
                        {.pressed = tab == m_tab}, font);
    }
}

void TextBoard::paintNotice(HDC dc, const BoardLayout& board) {
    const std::optional<Path>& kept = store().keptAside();
    if (!board.notice || !kept) return;
    drawText(dc, keptAsideNotice({&*kept, 1}), *board.notice, m_fonts.text.get(), palette().text,
             kMiddleLeft | DT_END_ELLIPSIS);
}

void TextBoard::paintCells(HDC dc, const BoardLayout& board) {
    const Dpi scale = dpi();
    const ThemePalette& colours = palette();
    const ClippedTo clip(dc, board.grid);
    for (int index = 0; index < board.entryCount; ++index) {
        const RECT cell = board.cell(index, m_scroll);
        if (cell.bottom <= board.grid.top) continue;
        if (cell.top >= board.grid.bottom) break;
        const bool hovered = index == m_hoverCell;
        const COLORREF fill = hovered ? colours.highlightBackground : colours.background;
        fillRoundRect(dc, cell, scale(kCornerRadius), fill,
                      hovered ? colours.accent : colours.border);
        paintEntry(dc, cell, store().entries()[index].text, fill);
    }
}

void TextBoard::paintEntry(HDC dc, const RECT& cell, std::string_view text, COLORREF fill) {
    const Dpi scale = dpi();
    const COLORREF ink = palette().secondaryText;
    switch (m_tab) {
        case BoardTab::Snippets:
            return paintSnippet(dc, cell, text, scale);
        case BoardTab::Emoji:
            // Direct2D paints a whole rectangle, which must spare the cell's rounded outline.
            if (m_emojiPainter.drawColorEmoji(dc, inset(cell, scale(3), scale(3)), text,
                                              scale(kEmojiSize), fill, ink)) {
                return;
            }
            return drawText(dc, text, cell, m_fonts.emoji.get(), ink, kCentred);
        case BoardTab::Symbols:
            const std::wstring units = toWide(text);
            const bool lacksGlyph = units.size() == 1 && units[0] >= L' ' &&
                                    !hasGlyph(dc, m_fonts.symbol.get(), units[0]);
            const Font& font = lacksGlyph ? m_fonts.symbolFallback : m_fonts.symbol;
            return drawText(dc, text, cell, font.get(), ink, kCentred);
    }
}

void TextBoard::paintSnippet(HDC dc, const RECT& cell, std::string_view text, Dpi scale) const {
    constexpr int kLinesShown = 3;
    const HFONT font = m_fonts.text.get();
    const RECT inner = inset(cell, scale(6), scale(6));
    RECT box = rectAt(inner.left, inner.top, widthOf(inner), scale(18));
    for (const std::string& line : clipTextLines(dc, font, text, widthOf(box), kLinesShown)) {
        drawText(dc, line, box, font, palette().secondaryText, kTopLeft | DT_END_ELLIPSIS);
        OffsetRect(&box, 0, heightOf(box));
    }
}

void TextBoard::paintScrollBar(HDC dc, const BoardLayout& board) const {
    const std::optional<RECT> thumb = board.thumb(m_scroll);
    if (!thumb) return;
    fillRect(dc, *thumb, palette().border);
    drawText(dc, "▲", board.upArrow, m_fonts.text.get(), palette().mutedText, kCentred);
    drawText(dc, "▼", board.downArrow, m_fonts.text.get(), palette().mutedText, kCentred);
}

}  // namespace zavu
