#pragma once

#include <windows.h>

#include <unknwn.h>
#include <wrl/client.h>

#include <tuple>

namespace zavu::host {

using Microsoft::WRL::ComPtr;

// IUnknown for an object of the host. The host does not share the input method's own version:
// it is there to check it.
template <typename... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
        *object = id == IID_IUnknown ? static_cast<First*>(this) : nullptr;
        ((id == __uuidof(Interfaces) ? * object = static_cast<Interfaces*>(this) : nullptr), ...);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

    ULONG references() const { return m_references; }

private:
    ULONG m_references = 0;
};

// Hands `object` out through an out-parameter, with a reference of its own.
template <typename Interface, typename Object>
HRESULT handOut(Object* object, Interface** result) {
    *result = object;
    if (object) object->AddRef();
    return S_OK;
}

}  // namespace zavu::host

// A method that the input method has no use for.
#define ZAVU_UNUSED_METHOD(name, ...)         \
    STDMETHODIMP name(__VA_ARGS__) override { \
        return E_NOTIMPL;                     \
    }
