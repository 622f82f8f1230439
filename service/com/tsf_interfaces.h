#pragma once

#include <windows.h>

#include <msctf.h>

// The two interfaces of the Text Services Framework that MinGW-w64 does not declare. Hosts call
// them by slot, so the order of the methods must not change.
namespace zavu {

inline constexpr IID IID_ITfTextInputProcessorEx = {
    0x6E4E2102, 0xF9CD, 0x433D, {0xB4, 0x96, 0x30, 0x3C, 0xE0, 0x3A, 0x65, 0x07}};

struct ITfTextInputProcessorEx : ITfTextInputProcessor {
    STDMETHOD(ActivateEx)(ITfThreadMgr* threadMgr, TfClientId clientId, DWORD flags) = 0;
};

inline constexpr IID IID_ITfDisplayAttributeProvider = {
    0xFEE47777, 0x163C, 0x4769, {0x99, 0x6A, 0x6E, 0x9C, 0x50, 0xAD, 0x8F, 0x54}};

struct ITfDisplayAttributeProvider : IUnknown {
    STDMETHOD(EnumDisplayAttributeInfo)(IEnumTfDisplayAttributeInfo** enumerator) = 0;
    STDMETHOD(GetDisplayAttributeInfo)(REFGUID guid, ITfDisplayAttributeInfo** info) = 0;
};

}  // namespace zavu
