#pragma once

#include <string>
#include <vector>

#include "engine/bottom_panel.h"
#include "ui/candidates/list_popup.h"

namespace zavu {

// The results of an auxiliary dictionary or of the custom phrases, nine rows at a time. The mouse
// pages and highlights here; committing is left to the keys.
class AuxDictWnd final : public ListPopup {
public:
    static constexpr int kVisibleRows = 9;

    bool create();
    void show();
    // Ignores a small move of a visible window.
    void moveTo(POINT corner);

    // Highlights the first item.
    void setItems(std::vector<AnnotatedText> items);
    void setTitle(std::string title);
    // Both ignore a value out of range. Scrolling highlights the first row.
    void setSelection(int row);
    void setScroll(int offset);

    int itemCount() const { return static_cast<int>(m_items.size()); }
    int visibleRows() const;
    // Counted from scrollOffset, the first item shown.
    int selectedRow() const { return m_selectedRow; }
    int scrollOffset() const { return m_scrollOffset; }

private:
    void paint(HDC dc, const RECT& client) override;
    void onLeftButtonDown(POINT point) override;

    bool hasNextPage() const { return m_scrollOffset + kVisibleRows < itemCount(); }
    int measureWidth() const;
    void fit();
    void paintTitle(HDC dc, const RECT& client) const;
    void paintRow(HDC dc, const RECT& client, int row) const;

    std::vector<AnnotatedText> m_items;
    std::string m_title;
    int m_selectedRow = 0;
    int m_scrollOffset = 0;
};

}  // namespace zavu
