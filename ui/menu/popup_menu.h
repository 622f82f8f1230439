#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

#include "ui/menu/menu_item.h"

namespace zavu {

// The hidden window that owns and draws the menus of the calling thread. A menu that finds none
// makes one for its own duration.
bool registerMenuHostClass();
bool createMenuHost();
// Cancels a menu that is open.
void destroyMenuHost();

// Both are modal: whatever the caller holds may be gone when they return. Empty when cancelled.
// The id of the chosen item.
std::optional<UINT> showPopupMenu(std::span<const MenuItem> items, POINT screenPoint);
// The index of the chosen text.
std::optional<int> showChoiceMenu(std::span<const std::string_view> texts,
                                  std::optional<int> checked, POINT screenPoint);

}  // namespace zavu
