#pragma once

#include <windows.h>

#include <string>

namespace zavu {

inline constexpr CLSID kTextServiceClass = {
    0xA1B2C3D4, 0xE5F6, 0x7890, {0xAB, 0xCD, 0xEF, 0x12, 0x34, 0x56, 0x78, 0x90}};
inline constexpr GUID kLanguageProfile = {
    0xB1C2D3E4, 0xF5A6, 0x7890, {0xBC, 0xDE, 0xF1, 0x23, 0x45, 0x67, 0x89, 0x01}};
inline constexpr GUID kDisplayAttribute = {
    0xC1D2E3F4, 0xA5B6, 0x7890, {0xCD, 0xEF, 0x12, 0x34, 0x56, 0x78, 0x90, 0xAB}};

inline constexpr LANGID kSimplifiedChinese = 0x0804;

// In braces, as the registry writes it.
inline std::wstring guidText(REFGUID guid) {
    wchar_t text[sizeof "{00000000-0000-0000-0000-000000000000}"] = {};
    StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
    return text;
}

}  // namespace zavu
