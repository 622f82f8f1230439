#pragma once

#include <windows.h>

#include <msctf.h>

#include "base/file.h"
#include "tools/text_host/com_object.h"

namespace zavu::host {

inline constexpr CLSID kServiceClass = {
    0xA1B2C3D4, 0xE5F6, 0x7890, {0xAB, 0xCD, 0xEF, 0x12, 0x34, 0x56, 0x78, 0x90}};

// The DLL of this program's width.
inline constexpr const char* kLibraryName =
    sizeof(void*) == 8 ? "zavu_ime.dll" : "zavu_ime_x86.dll";

// The input method's DLL, known only by its exports. Failures are thrown as std::runtime_error.
class ServiceLibrary {
public:
    explicit ServiceLibrary(const Path& file);
    ServiceLibrary(const ServiceLibrary&) = delete;
    ServiceLibrary& operator=(const ServiceLibrary&) = delete;
    // As COM does, leaves the DLL loaded unless it agrees to be unloaded.
    ~ServiceLibrary();

    ComPtr<ITfTextInputProcessor> createService() const;
    bool canUnload() const;

    template <typename Function>
    Function* exported(const char* name) const {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;

    HMODULE m_module;
};

}  // namespace zavu::host
