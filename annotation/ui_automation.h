#pragma once

#include <windows.h>

#include <oaidl.h>

// The few UI Automation methods that we call; the compiler's headers lack these interfaces. Only
// the position of a method in its table matters, so the others are mere placeholders. Slots 0 to 2
// are IUnknown's.
namespace zavu::uia {

inline constexpr CLSID kAutomationClass = {
    0xFF48DBA4, 0x60EF, 0x4201, {0xAA, 0x87, 0x54, 0x10, 0x3E, 0xEF, 0x59, 0x4E}};
inline constexpr IID kAutomationIid = {
    0x30CBE57D, 0xD9D0, 0x452A, {0xAB, 0x13, 0x7A, 0xC5, 0xAC, 0x48, 0x25, 0xEE}};

enum class Endpoint : int { Start = 0, End = 1 };
enum class TextUnit : int { Character = 0 };

struct TextRange : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Clone(TextRange** clone) = 0;
    virtual void slot4() {}
    virtual void slot5() {}
    virtual void slot6() {}
    virtual void slot7() {}
    virtual void slot8() {}
    virtual void slot9() {}
    virtual HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY** rectangles) = 0;
    virtual void slot11() {}
    virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* text) = 0;
    virtual void slot13() {}
    virtual HRESULT STDMETHODCALLTYPE MoveEndpointByUnit(Endpoint endpoint, TextUnit unit,
                                                         int count, int* moved) = 0;
};

struct TextRangeArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Length(int* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, TextRange** range) = 0;
};

struct TextPattern : IUnknown {
    static constexpr int kPatternId = 10014;
    static constexpr IID kIid = {
        0x32EBA289, 0x3583, 0x42C9, {0x9C, 0x59, 0x3B, 0x6D, 0x9A, 0x1E, 0x9B, 0x6A}};

    virtual void slot3() {}
    virtual void slot4() {}
    virtual HRESULT STDMETHODCALLTYPE GetSelection(TextRangeArray** ranges) = 0;
    virtual void slot6() {}
    virtual HRESULT STDMETHODCALLTYPE get_DocumentRange(TextRange** range) = 0;
    virtual void slot8() {}
};

struct TextPattern2 : TextPattern {
    static constexpr int kPatternId = 10024;
    static constexpr IID kIid = {
        0x506A921A, 0xFCC9, 0x409F, {0xB2, 0x3B, 0x37, 0xEB, 0x74, 0x10, 0x68, 0x72}};

    virtual void slot9() {}
    virtual HRESULT STDMETHODCALLTYPE GetCaretRange(BOOL* isActive, TextRange** range) = 0;
};

struct Element : IUnknown {
    virtual void slot3() {}
    virtual void slot4() {}
    virtual void slot5() {}
    virtual void slot6() {}
    virtual void slot7() {}
    virtual void slot8() {}
    virtual void slot9() {}
    virtual void slot10() {}
    virtual void slot11() {}
    virtual void slot12() {}
    virtual void slot13() {}
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(int patternId, REFIID iid,
                                                          void** pattern) = 0;
};

struct Automation : IUnknown {
    virtual void slot3() {}
    virtual void slot4() {}
    virtual void slot5() {}
    virtual void slot6() {}
    virtual void slot7() {}
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(Element** element) = 0;
};

}  // namespace zavu::uia
