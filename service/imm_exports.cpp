// The entry points of the older input method interface. All typing goes through the Text Services
// Framework, so they give fixed answers, and one opens the settings.

#include <windows.h>

#include <imm.h>

#include "service/com/com_object.h"
#include "service/settings_bridge.h"

namespace {

// IMEINFO, which MinGW-w64 does not declare.
struct ImeInfo {
    DWORD dwPrivateDataSize;
    DWORD fdwProperty;
    DWORD fdwConversionCaps;
    DWORD fdwSentenceCaps;
    DWORD fdwUICaps;
    DWORD fdwSCSCaps;
    DWORD fdwSelectCaps;
};

constexpr ImeInfo kImeInfo = {.fdwProperty = 0x000B2000,
                              .fdwConversionCaps = IME_CMODE_FULLSHAPE,
                              .fdwSelectCaps = SELECT_CAP_CONVERSION};

}  // namespace

// The parameters matter even where they are ignored: on 32-bit Windows the callee pops them.
extern "C" {

BOOL WINAPI ImeInquire(ImeInfo* info, wchar_t* uiClassName, DWORD) {
    if (info) *info = kImeInfo;
    if (uiClassName) *uiClassName = L'\0';
    return TRUE;
}

BOOL WINAPI ImeConfigure(HKL, HWND parent, DWORD, void*) {
    zavu::guarded([parent] { zavu::openSettings(parent, zavu::SettingsPage::General); });
    return TRUE;
}

DWORD WINAPI ImeConversionList(HIMC, const wchar_t*, CANDIDATELIST*, DWORD, UINT) {
    return 0;
}

LRESULT WINAPI ImeEscape(HIMC, UINT, void*) {
    return 0;
}

DWORD WINAPI ImeGetImeMenuItems(HIMC, DWORD, DWORD, IMEMENUITEMINFOW*, IMEMENUITEMINFOW*, DWORD) {
    return 0;
}

BOOL WINAPI ImeProcessKey(HIMC, UINT, LPARAM, const BYTE*) {
    return FALSE;
}

BOOL WINAPI ImeSetCompositionString(HIMC, DWORD, void*, DWORD, void*, DWORD) {
    return FALSE;
}

UINT WINAPI ImeToAsciiEx(UINT, UINT, const BYTE*, void*, UINT, HIMC) {
    return 0;
}

BOOL WINAPI NotifyIME(HIMC, DWORD, DWORD, DWORD) {
    return FALSE;
}

BOOL WINAPI ImeDestroy(UINT) {
    return TRUE;
}

BOOL WINAPI ImeSelect(HIMC, BOOL) {
    return TRUE;
}

BOOL WINAPI ImeSetActiveContext(HIMC, BOOL) {
    return TRUE;
}

}  // extern "C"
