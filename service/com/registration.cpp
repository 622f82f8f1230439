#include "service/com/registration.h"

#include <msctf.h>

#include <string>

#include "base/log.h"
#include "base/system.h"
#include "service/com/com_object.h"
#include "service/com/identifiers.h"

namespace zavu {
namespace {

constexpr const wchar_t* kClassDescription = L"岚杏拼音输入法";
constexpr const wchar_t* kProfileDescription = L"岚杏拼音 6.5";

constexpr const wchar_t* kCategories[] = {
    L"{34745C63-B2F0-4784-8B67-5E12C8701A31}", L"{CCF05DD7-4A87-11D7-A6E2-00065B84435C}",
    L"{49D2F9CE-1F5E-11D7-A6D3-00065B84435C}", L"{49D2F9CF-1F5E-11D7-A6D3-00065B84435C}",
    L"{13A016DF-560B-46CD-947A-4C3AF1E0E35D}", L"{3AF314A2-D79F-4B1B-9992-15086D339B05}"};

std::wstring operator/(const std::wstring& key, const std::wstring& subkey) {
    return key + L'\\' + subkey;
}

std::wstring classId() {
    return guidText(kTextServiceClass);
}
std::wstring classKey() {
    return L"SOFTWARE\\Classes\\CLSID" / classId();
}
std::wstring tipKey() {
    return L"SOFTWARE\\Microsoft\\CTF\\TIP" / classId();
}
std::wstring languageProfileKey() {
    return tipKey() / L"LanguageProfile\\0x00000804" / guidText(kLanguageProfile);
}
std::wstring profileAddInKey() {
    return L"SOFTWARE\\Microsoft\\CTF\\LangProfileAddIn\\00000804" / classId();
}
std::wstring displayAttributeKey() {
    return L"SOFTWARE\\Microsoft\\CTF\\DisplayAttributes" / guidText(kDisplayAttribute);
}

// Creates or opens a key for writing. Values set on one that could not be had go nowhere.
class RegistryKey {
public:
    static constexpr const wchar_t* kDefaultValue = nullptr;

    RegistryKey(HKEY root, const std::wstring& path)
        : m_error(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &m_key,
                                  nullptr)) {}
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey() {
        if (m_error == ERROR_SUCCESS) RegCloseKey(m_key);
    }

    HRESULT result() const { return HRESULT_FROM_WIN32(m_error); }

    RegistryKey& set(const wchar_t* name, const std::wstring& text) {
        return write(name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }
    RegistryKey& set(const wchar_t* name, DWORD number) {
        return write(name, REG_DWORD, &number, sizeof number);
    }

private:
    RegistryKey& write(const wchar_t* name, DWORD type, const void* data, std::size_t size) {
        if (m_error == ERROR_SUCCESS) {
            RegSetValueExW(m_key, name, 0, type, static_cast<const BYTE*>(data),
                           static_cast<DWORD>(size));
        }
        return *this;
    }

    HKEY m_key = nullptr;
    LSTATUS m_error;
};

RegistryKey machineKey(const std::wstring& path) {
    return {HKEY_LOCAL_MACHINE, path};
}
RegistryKey userKey(const std::wstring& path) {
    return {HKEY_CURRENT_USER, path};
}

HRESULT traced(const char* stepName, HRESULT result) {
    debugTrace("[ZAVU-REG] %s hr=0x%08lX\n", stepName, result);
    return result;
}

HRESULT RegisterCLSID(const std::wstring& library) {
    const HRESULT described =
        machineKey(classKey()).set(RegistryKey::kDefaultValue, kClassDescription).result();
    if (FAILED(described)) return described;

    const HRESULT served = machineKey(classKey() / L"InProcServer32")
                               .set(RegistryKey::kDefaultValue, library)
                               .set(L"ThreadingModel", L"Apartment")
                               .result();
    if (FAILED(served)) return served;

    machineKey(classKey() / L"DefaultIcon").set(RegistryKey::kDefaultValue, library + L",0");
    return S_OK;
}

HRESULT RegisterTSFCategory() {
    const auto key = classKey() / L"Implemented Categories" / guidText(GUID_TFCAT_TIP_KEYBOARD);
    return SUCCEEDED(machineKey(key).result()) ? S_OK : E_FAIL;
}

HRESULT RegisterTSFProfile(const std::wstring& library) {
    const bool written = SUCCEEDED(machineKey(classKey() / L"Profiles" / guidText(kLanguageProfile))
                                       .set(RegistryKey::kDefaultValue, kProfileDescription)
                                       .result()) &&
                         SUCCEEDED(enableProfileForUser()) &&
                         SUCCEEDED(machineKey(languageProfileKey())
                                       .set(L"Description", kProfileDescription)
                                       .set(L"Display Description", kProfileDescription)
                                       .set(L"Enable", 1)
                                       .set(L"IconFile", library)
                                       .set(L"IconIndex", DWORD{0})
                                       .result());
    if (!written) return E_FAIL;

    const std::wstring itemKey = tipKey() / L"Category\\Item" / classId();
    for (const wchar_t* category : kCategories) {
        machineKey(tipKey() / L"Category\\Category" / category / classId());
        machineKey(itemKey / category);
    }
    machineKey(itemKey).set(L"Description", kProfileDescription);
    userKey(languageProfileKey());
    return S_OK;
}

HRESULT registerDisplayAttribute() {
    return machineKey(displayAttributeKey())
        .set(L"GUID", guidText(kDisplayAttribute))
        .set(L"Description", L"ZAVU Input")
        .result();
}

// Calls one of the framework's managers. The registry alone is enough for the text service to be
// found, so a failure is only logged.
template <typename Manager, typename Call>
void callManager(REFCLSID managerClass, const char* callName, Call call) {
    ComPtr<Manager> manager;
    HRESULT result = CoCreateInstance(managerClass, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(manager.GetAddressOf()));
    if (SUCCEEDED(result)) result = call(*manager.Get());
    debugLog("%s: hr=0x%08lx", callName, result);
}

ULONG lengthWithTerminator(std::wstring_view text) {
    return static_cast<ULONG>(text.size() + 1);
}

void announceToFramework(const std::wstring& library) {
    callManager<ITfCategoryMgr>(CLSID_TF_CategoryMgr, "RegisterCategory", [](auto& categories) {
        return categories.RegisterCategory(kTextServiceClass, GUID_TFCAT_TIP_KEYBOARD,
                                           kLanguageProfile);
    });
    callManager<ITfInputProcessorProfileMgr>(
        CLSID_TF_InputProcessorProfiles, "RegisterProfile", [&](auto& profiles) {
            return profiles.RegisterProfile(
                kTextServiceClass, kSimplifiedChinese, kLanguageProfile, kProfileDescription,
                lengthWithTerminator(kProfileDescription), library.c_str(),
                lengthWithTerminator(library), /*uIconIndex=*/0, /*hklsubstitute=*/nullptr,
                /*dwPreferredLayout=*/0, /*bEnabledByDefault=*/TRUE, /*dwFlags=*/0);
        });
}

}  // namespace

HRESULT enableProfileForUser() {
    return userKey(tipKey() / guidText(kLanguageProfile)).set(L"Enable", 1).result();
}

void writeUserProfileKeys() {
    enableProfileForUser();
    userKey(languageProfileKey());
    userKey(profileAddInKey());
}

HRESULT registerServer() {
    canaryLog("DllRegisterServer: BEGIN");
    traced("DllRegisterServer-start", S_OK);
    const std::wstring library = modulePath().wstring();

    HRESULT result = traced("RegisterCLSID", RegisterCLSID(library));
    if (SUCCEEDED(result)) result = traced("RegisterTSFCategory", RegisterTSFCategory());
    if (SUCCEEDED(result)) result = traced("RegisterTSFProfile", RegisterTSFProfile(library));
    if (FAILED(result)) return result;

    traced("DisplayAttr-CreateKey", registerDisplayAttribute());
    traced("LangProfile-zhCN", userKey(profileAddInKey()).result());
    announceToFramework(library);
    return S_OK;
}

void unregisterServer() {
    callManager<ITfInputProcessorProfileMgr>(
        CLSID_TF_InputProcessorProfiles, "UnregisterProfile", [](auto& profiles) {
            return profiles.UnregisterProfile(kTextServiceClass, kSimplifiedChinese,
                                              kLanguageProfile, 0);
        });

    // Only the keys that registration writes: any other, such as a keyboard layout, may be
    // another product's.
    const std::pair<HKEY, std::wstring> trees[] = {{HKEY_LOCAL_MACHINE, classKey()},
                                                   {HKEY_CURRENT_USER, tipKey()},
                                                   {HKEY_LOCAL_MACHINE, tipKey()},
                                                   {HKEY_CURRENT_USER, profileAddInKey()},
                                                   {HKEY_LOCAL_MACHINE, displayAttributeKey()}};
    for (const auto& [root, path] : trees) RegDeleteTreeW(root, path.c_str());
}

}  // namespace zavu
