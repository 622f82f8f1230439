#include <gtest/gtest.h>

#include "service/com/identifiers.h"
#include "service/com/tsf_interfaces.h"
#include "tests/scenarios/scenario.h"

namespace zavu::host {
namespace {

HRESULT getFactory(const ServiceLibrary& library, REFCLSID classId,
                   ComPtr<IClassFactory>& factory) {
    return library.exported<decltype(DllGetClassObject)>("DllGetClassObject")(
        classId, IID_PPV_ARGS(&factory));
}

TEST(ComServer, RefusesWhatItDoesNotServeAndUnloadsOnlyWhenUnused) {
    Scenario scenario;
    const ServiceLibrary& library = scenario.host().library();
    EXPECT_FALSE(library.canUnload());
    scenario.host().releaseService();

    ComPtr<IClassFactory> factory;
    EXPECT_EQ(getFactory(library, kLanguageProfile, factory), CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(getFactory(library, kServiceClass, factory), S_OK);
    void* object = factory.Get();
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);

    for (const BOOL lock : {TRUE, FALSE}) {
        ASSERT_EQ(getFactory(library, kServiceClass, factory), S_OK);
        factory->LockServer(lock);
        EXPECT_FALSE(library.canUnload());
        factory.Reset();
        EXPECT_EQ(library.canUnload(), !lock);
    }
}

TEST(ComServer, EveryFaceOfTheServiceIsTheSameObject) {
    Scenario scenario;
    IUnknown* service = scenario.host().service();
    for (const IID& id : {IID_ITfTextInputProcessorEx, IID_ITfKeyEventSink, IID_ITfCompositionSink,
                          IID_ITfEditSession, IID_ITfDisplayAttributeProvider}) {
        ComPtr<IUnknown> face;
        ComPtr<IUnknown> identity;
        ASSERT_EQ(service->QueryInterface(id, &face), S_OK);
        face->QueryInterface(IID_PPV_ARGS(&identity));
        EXPECT_EQ(identity.Get(), service);
    }
}

TEST(ComServer, ProvidesOneDisplayAttribute) {
    Scenario scenario;
    ComPtr<ITfDisplayAttributeProvider> provider;
    ASSERT_EQ(scenario.host().service()->QueryInterface(IID_ITfDisplayAttributeProvider, &provider),
              S_OK);
    ComPtr<IEnumTfDisplayAttributeInfo> all;
    ASSERT_EQ(provider->EnumDisplayAttributeInfo(&all), S_OK);

    ComPtr<ITfDisplayAttributeInfo> info;
    ULONG fetched = 0;
    EXPECT_EQ(all->Next(2, &info, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    GUID guid{};
    info->GetGUID(&guid);
    EXPECT_EQ(all->Next(1, &info, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);

    EXPECT_EQ(provider->GetDisplayAttributeInfo(guid, &info), S_OK);
    EXPECT_EQ(provider->GetDisplayAttributeInfo(kLanguageProfile, &info), E_INVALIDARG);
}

}  // namespace
}  // namespace zavu::host
