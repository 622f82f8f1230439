/*
 * Loads the input method's DLL and makes its text service through the DLL's own class factory,
 * without going through COM's registration. Exports are looked up by name at each use, and a
 * failed load, lookup or creation surfaces as an exception.
 */
#include "tools/text_host/service_library.h"

#include <stdexcept>

#include "base/text.h"

namespace zavu::host {
namespace {

void require(HRESULT result, const char* call) {
    if (FAILED(result)) throw std::runtime_error(formatText("%s failed: 0x%08lX", call, result));
}

}  // namespace

ServiceLibrary::ServiceLibrary(const Path& file) : m_module(LoadLibraryW(file.c_str())) {
    if (!m_module) throw std::runtime_error("cannot load " + pathText(file));
}

ServiceLibrary::~ServiceLibrary() {
    // S_FALSE means that objects or locks of the DLL remain, whose code would vanish under them if
    // the module were freed.
    if (canUnload()) FreeLibrary(m_module);
}

ComPtr<ITfTextInputProcessor> ServiceLibrary::createService() const {
    const auto getClassObject = exported<decltype(DllGetClassObject)>("DllGetClassObject");
    ComPtr<IClassFactory> factory;
    require(getClassObject(kServiceClass, IID_PPV_ARGS(&factory)), "DllGetClassObject");
    ComPtr<ITfTextInputProcessor> service;
    require(factory->CreateInstance(nullptr, IID_PPV_ARGS(&service)), "CreateInstance");
    return service;
}

bool ServiceLibrary::canUnload() const {
    return exported<decltype(DllCanUnloadNow)>("DllCanUnloadNow")() == S_OK;
}

void* ServiceLibrary::address(const char* name) const {
    const FARPROC function = GetProcAddress(m_module, name);
    if (!function) throw std::runtime_error(formatText("the DLL does not export %s", name));
    return reinterpret_cast<void*>(function);
}

}  // namespace zavu::host
