#include "service/com/display_attribute.h"

#include "service/com/com_object.h"
#include "service/com/identifiers.h"

namespace zavu {
namespace {

class ZAVUDisplayAttributeInfo final : public ComObject<ITfDisplayAttributeInfo> {
public:
    ZAVUDisplayAttributeInfo() : ComObject(IID_ITfDisplayAttributeInfo) {}

    STDMETHODIMP GetGUID(GUID* guid) override {
        if (!guid) return E_POINTER;
        *guid = kDisplayAttribute;
        return S_OK;
    }

    STDMETHODIMP GetDescription(BSTR* description) override {
        if (!description) return E_POINTER;
        *description = SysAllocString(L"ZAVU Input Composition");
        return *description ? S_OK : E_OUTOFMEMORY;
    }

    STDMETHODIMP GetAttributeInfo(TF_DISPLAYATTRIBUTE* attribute) override {
        if (!attribute) return E_POINTER;
        *attribute = {};
        attribute->crText.type = TF_CT_NONE;
        attribute->crBk.type = TF_CT_NONE;
        attribute->lsStyle = TF_LS_DOT;
        attribute->crLine.type = TF_CT_SYSCOLOR;
        attribute->crLine.nIndex = COLOR_HIGHLIGHT;
        attribute->bAttr = TF_ATTR_INPUT;
        return S_OK;
    }

    STDMETHODIMP SetAttributeInfo(const TF_DISPLAYATTRIBUTE*) override { return E_NOTIMPL; }
    STDMETHODIMP Reset() override { return E_NOTIMPL; }
};

class ZAVUDisplayAttrEnum final : public ComObject<IEnumTfDisplayAttributeInfo> {
public:
    explicit ZAVUDisplayAttrEnum(ULONG index)
        : ComObject(IID_IEnumTfDisplayAttributeInfo), m_index(index) {}

    static HRESULT create(ULONG index, IEnumTfDisplayAttributeInfo** enumerator) {
        return createComObject<ZAVUDisplayAttrEnum>(IID_IEnumTfDisplayAttributeInfo,
                                                    reinterpret_cast<void**>(enumerator), index);
    }

    STDMETHODIMP Clone(IEnumTfDisplayAttributeInfo** copy) override {
        return create(m_index, copy);
    }

    STDMETHODIMP Next(ULONG count, ITfDisplayAttributeInfo** infos, ULONG* fetched) override {
        if (!infos) return E_POINTER;
        if (fetched) *fetched = 0;
        if (count == 0) return S_OK;
        if (m_index != 0) return S_FALSE;

        const HRESULT created = createDisplayAttributeInfo(kDisplayAttribute, infos);
        if (FAILED(created)) return created;
        m_index = 1;
        if (fetched) *fetched = 1;
        return count == 1 ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        m_index = 0;
        return S_OK;
    }

    STDMETHODIMP Skip(ULONG count) override {
        m_index += count;
        return S_OK;
    }

private:
    ULONG m_index;
};

}  // namespace

HRESULT createDisplayAttributeInfo(REFGUID guid, ITfDisplayAttributeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (guid != kDisplayAttribute) return E_INVALIDARG;
    return createComObject<ZAVUDisplayAttributeInfo>(IID_ITfDisplayAttributeInfo,
                                                     reinterpret_cast<void**>(info));
}

HRESULT createDisplayAttributeEnum(IEnumTfDisplayAttributeInfo** enumerator) {
    return ZAVUDisplayAttrEnum::create(0, enumerator);
}

}  // namespace zavu
