#pragma once

#include <windows.h>

#include <msctf.h>

// The one display attribute that the text service provides: a dotted underline for typed input.
namespace zavu {

HRESULT createDisplayAttributeInfo(REFGUID guid, ITfDisplayAttributeInfo** info);
HRESULT createDisplayAttributeEnum(IEnumTfDisplayAttributeInfo** enumerator);

}  // namespace zavu
