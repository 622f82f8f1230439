#pragma once

#include <windows.h>

#include <optional>

// Finds what to click in the candidate window as a user does, by looking at it. Numbers are the
// labels shown; points are in the window's client area.
namespace zavu::host {

inline constexpr wchar_t kCandidateWindowClass[] = L"ZAVUCandidateWindow";

std::optional<POINT> findCandidate(int number);
std::optional<POINT> findBottomRow(int number);

}  // namespace zavu::host
