#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/bottom_panel.h"
#include "ui/candidates/list_popup.h"

namespace zavu {

// One that the five-tone arrangement has placed is painted like a plain one.
enum class CandidateKind { Plain = 0, Composed = 1, UserCreated = 2, ToneBucketed = 3 };

struct PageItem {
    std::string text;
    CandidateKind kind = CandidateKind::Plain;
};

struct CandidatePage {
    std::vector<PageItem> items;
    int selection = 0;   // Within the page.
    int pageStart = 0;   // The page's first candidate in the whole list.
    int totalCount = 0;  // Of the whole list.
};

// The typed keys, one row of candidates and, under it, the bottom panel.
class CandWnd final : public ListPopup {
public:
    // The index within the page.
    std::function<void(int index)> clickCallback;
    // The row among those shown: the panel's item is bottomScroll + row.
    std::function<void(int row)> bottomClickCallback;
    // While the auxiliary result window stands in for this one, setCandidates does not show it.
    bool keepHidden = false;

    static bool registerClass();
    bool create();

    // Fits the window to the page and shows it.
    void setCandidates(CandidatePage page);
    void setSelection(int index);
    void setPinyinText(std::string text);
    // Costs next to nothing when the panel has not changed.
    void setBottomPanel(const BottomPanel& panel);
    // Empties the page; the header and the bottom panel stay.
    void clear();

    // Never shows the window, and ignores a small move of a visible one. It stands under the line,
    // or above it where it does not fit under it, and inside the work area; so it does whenever
    // its size changes.
    void setPosition(const CaretLine& line);
    // Where the user last dragged the window to. The window is no wider than the room there.
    std::optional<POINT> userPos() const { return m_userPos; }

    // How many of the texts fit side by side: at least one, at most `maxCount`.
    int countFittingItems(std::span<const std::string> texts, int maxWidth, int maxCount) const;
    // The height to keep free for the window with a full bottom panel.
    static int panelHeight();

private:
    void paint(HDC dc, const RECT& client) override;
    void onLeftButtonDown(POINT point) override;
    void onDrag(const WindowDrag& drag) override;
    void onDrop() override;

    int itemWidth(HDC dc, std::string_view text) const;
    std::vector<int> itemWidths(HDC dc) const;
    SIZE wantedSize() const;
    POINT besideLine(SIZE size) const;
    void resizeBesideLine(SIZE size);

    void paintHeader(HDC dc, const RECT& client) const;
    void paintCandidateRow(HDC dc, const RECT& client) const;
    void drawVP(HDC dc, const RECT& panel) const;
    void paintPair(HDC dc, const AnnotatedText& pair, RECT box, const RECT& panel,
                   bool highlighted) const;
    void paintScrollArrows(HDC dc, const RECT& panel) const;

    std::string m_pinyinText;
    CandidatePage m_page;
    BottomPanel m_bottom;
    std::optional<POINT> m_userPos;
    std::optional<CaretLine> m_line;
};

}  // namespace zavu
