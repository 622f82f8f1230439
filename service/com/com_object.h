#pragma once

#include <windows.h>

#include <unknwn.h>
#include <wrl/client.h>

#include <atomic>
#include <new>
#include <type_traits>
#include <utility>

namespace zavu {

using Microsoft::WRL::ComPtr;

// Every COM object of the library holds one, so that the library is not unloaded under it.
class LiveObject {
public:
    LiveObject() { ++s_count; }
    LiveObject(const LiveObject&) = delete;
    LiveObject& operator=(const LiveObject&) = delete;
    ~LiveObject() { --s_count; }

    static bool any() { return s_count != 0; }

private:
    static inline std::atomic<ULONG> s_count = 0;
};

// Runs the body of an export or a COM method. The caller is a stranger that no exception may reach.
template <typename Body>
HRESULT guarded(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// An object that lives as long as it is referred to. It answers to the first of its interfaces; one
// with more overrides interfaceFor.
template <typename First, typename... More>
class ComObject : public First, public More... {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = interfaceFor(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() final { return ++m_refCount; }

    STDMETHODIMP_(ULONG) Release() final {
        const ULONG left = --m_refCount;
        if (left == 0) {
            // Tearing down sends messages, whose handlers may take and drop a reference.
            m_refCount = 1;
            delete this;
        }
        return left;
    }

protected:
    explicit ComObject(REFIID firstId) : m_firstId(firstId) {}
    virtual ~ComObject() = default;

    virtual void* interfaceFor(REFIID iid) {
        return iid == IID_IUnknown || iid == m_firstId ? static_cast<First*>(this) : nullptr;
    }

private:
    LiveObject m_live;
    IID m_firstId;
    std::atomic<ULONG> m_refCount = 1;
};

template <typename Object, typename... Arguments>
ComPtr<Object> makeComObject(Arguments&&... arguments) {
    const ComPtr<Object> object = new Object(std::forward<Arguments>(arguments)...);
    object->Release();  // The reference it was born with; the pointer has taken its own.
    return object;
}

// Hands a new object to a caller, who gets the only reference.
template <typename Object, typename... Arguments>
HRESULT createComObject(REFIID iid, void** object, Arguments&&... arguments) {
    if (!object) return E_POINTER;
    *object = nullptr;
    return guarded([&] {
        return makeComObject<Object>(std::forward<Arguments>(arguments)...)
            ->QueryInterface(iid, object);
    });
}

}  // namespace zavu
