/*
 * Asks UI Automation and the caller's TSF reader for the caret's place, and reads the focused
 * document for the debug log. The automation path goes from the focused element to the caret range
 * of TextPattern2, then to the first selected range of TextPattern, and turns the range into the
 * bottom left of a rectangle. The exported functions run this through runGuarded, so that a fault
 * ends like a failed call, with an empty optional or a log line. The automation object is created
 * at first need and kept for later calls.
 */
#include "annotation/caret.h"

#include <oleauto.h>
#include <wrl/client.h>

#include <atomic>
#include <memory>
#include <string>

#include "annotation/fault_guard.h"
#include "annotation/ui_automation.h"
#include "base/log.h"
#include "ui/toolkit/diagnostics.h"

namespace zavu {
namespace {

using Microsoft::WRL::ComPtr;

// Counted in UTF-16 units before the conversion to UTF-8, so the logged tail may take more bytes
// than this.
constexpr std::size_t kTailUnits = 255;

// Most hosts fail the same step at every key.
LogBudget g_failureLines(3);

// All steps draw on the same budget, so one that fails often can use up the lines of the others.
void logFailure(const char* step, HRESULT result) {
    if (g_failureLines.take()) debugLog("UIA: %s hr=0x%lx", step, result);
}

// Never released, and COM stays initialised for it: neither may be undone while a library unloads.
uia::Automation* getUIAutomation() {
    static std::atomic<uia::Automation*> shared = nullptr;
    if (shared) return shared;

    // RPC_E_CHANGED_MODE means that the thread already has COM in the other threading model. COM
    // can be used all the same, but this call has then added nothing that would have to be undone.
    const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(initialised) && initialised != RPC_E_CHANGED_MODE) {
        debugLog("UIA: CoInitializeEx hr=0x%lx", initialised);
        return nullptr;
    }
    void* created = nullptr;
    const HRESULT result = CoCreateInstance(uia::kAutomationClass, nullptr, CLSCTX_INPROC_SERVER,
                                            uia::kAutomationIid, &created);
    if (SUCCEEDED(result) && created) return shared = static_cast<uia::Automation*>(created);

    debugLog("UIA: CoCreateInstance hr=0x%lx", result);
    // Balances the call above where it succeeded, which includes S_FALSE for a thread that had COM
    // already. After RPC_E_CHANGED_MODE there is nothing to balance.
    if (SUCCEEDED(initialised)) CoUninitialize();
    return nullptr;
}

ComPtr<uia::Element> focusedElement() {
    uia::Automation* automation = getUIAutomation();
    if (!automation) return nullptr;
    ComPtr<uia::Element> element;
    const HRESULT result = automation->GetFocusedElement(element.GetAddressOf());
    if (SUCCEEDED(result) && element) return element;
    logFailure("GetFocusedElement", result);
    return nullptr;
}

// An element without the pattern may answer with success and a null pointer, so both are checked;
// the logged result can then be 0x0.
template <typename Pattern>
ComPtr<Pattern> patternOf(uia::Element& element, const char* name) {
    ComPtr<Pattern> pattern;
    const HRESULT result = element.GetCurrentPatternAs(
        Pattern::kPatternId, Pattern::kIid, reinterpret_cast<void**>(pattern.GetAddressOf()));
    if (SUCCEEDED(result) && pattern) return pattern;
    logFailure(name, result);
    return nullptr;
}

// The array holds four doubles for each rectangle, and a range over several lines has several
// rectangles. The first one is used: left 100, top 200, width 8 and height 16 give the point
// (100,216).
std::optional<POINT> rangeBottomLeft(uia::TextRange& range) {
    struct Rectangle {
        double left, top, width, height;
    };
    SAFEARRAY* numbers = nullptr;
    if (FAILED(range.GetBoundingRectangles(&numbers)) || !numbers) return std::nullopt;
    // From here on each return frees the array, including the early one below.
    const std::unique_ptr<SAFEARRAY, decltype(&SafeArrayDestroy)> owner(numbers, SafeArrayDestroy);

    LONG lower = 0;
    LONG upper = 0;
    void* data = nullptr;
    // The bounds are inclusive: 0 to 3 is one whole rectangle, while the 0 to -1 of an empty array
    // counts as none and is turned away before any data is read.
    if (FAILED(SafeArrayGetLBound(numbers, 1, &lower)) ||
        FAILED(SafeArrayGetUBound(numbers, 1, &upper)) ||
        upper - lower + 1 < LONG{sizeof(Rectangle) / sizeof(double)} ||
        FAILED(SafeArrayAccessData(numbers, &data))) {
        return std::nullopt;
    }
    const Rectangle first = *static_cast<const Rectangle*>(data);
    SafeArrayUnaccessData(numbers);
    return POINT{static_cast<LONG>(first.left), static_cast<LONG>(first.top + first.height)};
}

// Many controls give an empty range no rectangle; the character beside it has one.
std::optional<POINT> caretRangePoint(uia::TextRange& range) {
    if (const auto point = rangeBottomLeft(range)) return point;
    // Tries the character after the caret first, whose left edge is where the caret stands, and
    // takes the one before it when there is nothing further on. Each round widens a fresh clone,
    // so the caller's range stays as it was.
    for (const auto& [endpoint, step] :
         {std::pair(uia::Endpoint::End, 1), std::pair(uia::Endpoint::Start, -1)}) {
        ComPtr<uia::TextRange> widened;
        if (FAILED(range.Clone(widened.GetAddressOf())) || !widened) break;
        int moved = 0;
        const HRESULT result =
            widened->MoveEndpointByUnit(endpoint, uia::TextUnit::Character, step, &moved);
        // Success with nothing moved means that the range was already at that end of the text.
        // Once it has moved, its answer is final, even if it still has no rectangle.
        if (SUCCEEDED(result) && moved != 0) return rangeBottomLeft(*widened.Get());
    }
    return std::nullopt;
}

// An element without TextPattern2 gives nothing here, which sends locateCaretViaUIA on to the
// selection. Whether the caret is active does not decide anything; it is only logged.
std::optional<POINT> pointOfCaretRange(uia::Element& element) {
    const auto pattern = patternOf<uia::TextPattern2>(element, "TextPattern2");
    if (!pattern) return std::nullopt;
    BOOL isActive = FALSE;
    ComPtr<uia::TextRange> range;
    if (SUCCEEDED(pattern->GetCaretRange(&isActive, range.GetAddressOf())) && range) {
        return caretRangePoint(*range.Get());
    }
    if (g_failureLines.take()) debugLog("UIA: GetCaretRange fail isActive=%d", isActive);
    return std::nullopt;
}

// Each condition relies on the pointer that the one before it filled in, so their order matters.
// For a selection that is not empty, the point belongs to its first rectangle, not to the end
// where the caret may be.
std::optional<POINT> pointOfSelection(uia::Element& element) {
    const auto pattern = patternOf<uia::TextPattern>(element, "TextPattern");
    ComPtr<uia::TextRangeArray> ranges;
    ComPtr<uia::TextRange> first;
    int count = 0;
    const bool found = pattern && SUCCEEDED(pattern->GetSelection(ranges.GetAddressOf())) &&
                       ranges && SUCCEEDED(ranges->get_Length(&count)) && count >= 1 &&
                       SUCCEEDED(ranges->GetElement(0, first.GetAddressOf())) && first;
    return found ? caretRangePoint(*first.Get()) : std::nullopt;
}

std::optional<POINT> locateCaretViaUIA() {
    const ComPtr<uia::Element> element = focusedElement();
    if (!element) return std::nullopt;
    const auto point = pointOfCaretRange(*element.Get());
    return point ? point : pointOfSelection(*element.Get());
}

// The -1 asks for the text without a length limit, so the whole document is copied, however long
// it is.
std::optional<std::wstring> readDocument() {
    const ComPtr<uia::Element> element = focusedElement();
    if (!element) return std::nullopt;
    const auto pattern = patternOf<uia::TextPattern>(*element.Get(), "TextPattern");
    ComPtr<uia::TextRange> range;
    BSTR text = nullptr;
    if (!pattern || FAILED(pattern->get_DocumentRange(range.GetAddressOf())) || !range ||
        FAILED(range->GetText(-1, &text)) || !text) {
        return std::nullopt;
    }
    const std::unique_ptr<OLECHAR, decltype(&SysFreeString)> owner(text, SysFreeString);
    // The length comes from the BSTR itself, so a null character inside the text does not cut it
    // short.
    return std::wstring(text, SysStringLen(text));
}

// A document of 1000 units loses its first 745, one of 100 loses none. Line breaks are spelled out
// to keep the log entry on one line; going byte by byte is fine, since no byte of a longer UTF-8
// sequence equals CR or LF.
std::string tailOnOneLine(std::wstring_view document) {
    std::string line;
    document.remove_prefix(document.size() - std::min(document.size(), kTailUnits));
    for (const char c : toUtf8(document)) {
        line += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    }
    return line;
}

}  // namespace

std::optional<POINT> locateCaretViaUIASafe() {
    std::optional<POINT> point;
    const auto fault = runGuarded([&] { point = locateCaretViaUIA(); });
    if (!fault) return point;
    debugLog("UIA: exception 0x%lx, fallback to GetCaretPos", *fault);
    return std::nullopt;
}

// A rectangle that was stored before a fault is dropped as well.
std::optional<POINT> tryLocateCaretViaTSFSafe(const TsfCaretReader& readCaretRect) {
    std::optional<RECT> rect;
    const auto fault = runGuarded([&] { rect = readCaretRect(); });
    if (fault) debugLog("TSF locate: exception 0x%lx, fallback", *fault);
    if (fault || !rect) return std::nullopt;
    return POINT{rect->right, rect->bottom};
}

// The check comes first because reading the document is costly. The logged length is that of the
// whole document in UTF-16 units, not of the tail.
void logDocumentTail(const char* tag) {
    if (!debugEnabled()) return;
    std::optional<std::wstring> document;
    if (const auto fault = runGuarded([&] { document = readDocument(); })) {
        debugLog("RUBY doc[%s] = <UIA exception 0x%lx>", tag, *fault);
    } else if (!document) {
        debugLog("RUBY doc[%s] = <unavailable>", tag);
    } else {
        debugLog("RUBY doc[%s] len=%zu tail=%s", tag, document->size(),
                 tailOnOneLine(*document).c_str());
    }
}

}  // namespace zavu
