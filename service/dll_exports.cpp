// The library as an in-process COM server with one class, the text service.

#include <windows.h>

#include <atomic>

#include "base/log.h"
#include "service/com/com_object.h"
#include "service/com/identifiers.h"
#include "service/com/registration.h"
#include "service/zavu_tip.h"
#include "ui/toolkit/process.h"
#include "ui/toolkit/window.h"

// Frees the 72 KB that the C++ runtime keeps for throwing when memory has run out. Nothing else
// does, so every load of the library would leave them behind in the host.
namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace zavu {
namespace {

std::atomic<ULONG> g_serverLocks = 0;

class ZAVUClassFactory final : public ComObject<IClassFactory> {
public:
    ZAVUClassFactory() : ComObject(IID_IClassFactory) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!outer) return createComObject<ZAVUTip>(iid, object);
        if (object) *object = nullptr;
        return CLASS_E_NOAGGREGATION;
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? ++g_serverLocks : --g_serverLocks;
        return S_OK;
    }
};

// In Paint and in packaged applications the library stays loaded until the process ends.
void pinWhereNeeded(HINSTANCE module) {
    if (!isPackagedProcess() && !samePathIgnoringCase(hostExecutable().filename(), "mspaint.exe")) {
        return;
    }
    HMODULE pinned = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const wchar_t*>(module), &pinned);
}

void attachProcess(HINSTANCE module) {
    DisableThreadLibraryCalls(module);
    pinWhereNeeded(module);
    canaryLog("DllMain: PROCESS_ATTACH");
    debugLog("DllMain: PROCESS_ATTACH, hInst=0x%p", static_cast<void*>(module));
}

void detachProcess(bool processEnds) {
    // At the end of the process other threads have been killed, perhaps with a lock held.
    if (!processEnds) {
        unregisterWindowClasses();
        __gnu_cxx::__freeres();
    }
    canaryLog("DllMain: PROCESS_DETACH");
    debugLog("DllMain: PROCESS_DETACH");
}

}  // namespace
}  // namespace zavu

using namespace zavu;

// Runs under the loader lock: everything that reads a file or makes a window waits for activation.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processEnds) {
    guarded([&] {
        if (reason == DLL_PROCESS_ATTACH) attachProcess(module);
        if (reason == DLL_PROCESS_DETACH) detachProcess(processEnds != nullptr);
    });
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (classId != kTextServiceClass) return CLASS_E_CLASSNOTAVAILABLE;
    guarded(enableProfileForUser);
    return createComObject<ZAVUClassFactory>(iid, object);
}

// The settings window, a dialog or a menu can outlive every object.
STDAPI DllCanUnloadNow() {
    return g_serverLocks != 0 || LiveObject::any() || anyWindowInUse() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer() {
    return guarded(registerServer);
}

STDAPI DllUnregisterServer() {
    guarded(unregisterServer);
    return S_OK;
}
