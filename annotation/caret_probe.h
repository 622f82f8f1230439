#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "annotation/caret.h"

// How the writers find out whether a key that they injected has moved the caret. A host may serve
// any of three sources, or report a fixed point through one, so they watch which of them moves.
namespace zavu {

enum class CaretSource { None = -1, System = 0, Tsf = 1, Automation = 2 };

// One look through every source. Points of different sources cannot be compared.
struct CaretProbe {
    std::optional<POINT> cp;
    std::optional<POINT> tsf;
    std::optional<POINT> uia;

    std::optional<POINT> through(CaretSource source) const;
};

std::optional<POINT> systemCaret();
std::optional<POINT> readCaret(CaretSource source, const TsfCaretReader& readCaretRect);
CaretProbe probeCaret(const TsfCaretReader& readCaretRect);
// The first source that saw the caret move.
CaretSource pickCaretSource(const CaretProbe& before, const CaretProbe& after);

// -1 when it is unknown.
int currentCaretX();
// How many pixels up or down count as another line.
int caretThreshold();

// For the logs: what stands for a number that was not read, and "(x,y)".
inline constexpr int kNotMeasured = -9999;
std::string pointText(std::optional<POINT> point);
void logRubyCaret(const char* tag, std::size_t index, int step);

}  // namespace zavu
