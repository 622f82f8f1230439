#include "annotation/caret.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "annotation/fault_guard.h"
#include "annotation/ui_automation.h"

namespace zavu {
namespace {

void writeToNowhere() {
    int* volatile nowhere = nullptr;
    *nowhere = 1;
}

TEST(FaultGuard, TheInnermostGuardTakesAFaultAndExceptionsStopToo) {
    std::optional<DWORD> inner;
    const auto outer = runGuarded([&] {
        inner = runGuarded(writeToNowhere);
        __builtin_trap();
    });
    // Not their codes: under an emulator every fault is reported as an illegal instruction.
    EXPECT_TRUE(inner);
    EXPECT_TRUE(outer);
    EXPECT_TRUE(runGuarded([] { throw std::runtime_error("thrown"); }));
    EXPECT_FALSE(runGuarded([] {}));
}

// The emulator that may run the 32-bit tests survives no fault once a second thread has run.
#ifdef _WIN64
// As a host's memory manager might: the page becomes writable when it is first touched.
void* const g_page = VirtualAlloc(nullptr, 1, MEM_COMMIT, PAGE_READONLY);

LONG CALLBACK unlockPage(EXCEPTION_POINTERS*) {
    DWORD previous = 0;
    VirtualProtect(g_page, 1, PAGE_READWRITE, &previous);
    return EXCEPTION_CONTINUE_EXECUTION;
}

TEST(FaultGuard, LeavesTheFaultsOfOtherThreadsToTheirOwnHandlers) {
    int& number = *static_cast<int*>(g_page);
    const auto fault = runGuarded([&] {
        void* laterHandler = AddVectoredExceptionHandler(0, unlockPage);
        std::thread([&] { number = 7; }).join();
        RemoveVectoredExceptionHandler(laterHandler);
    });
    EXPECT_FALSE(fault);
    EXPECT_EQ(number, 7);
}
#endif

// Lives as long as the test program, but counts the references that are out.
int g_references = 0;

template <typename Interface>
struct Fake : Interface {
    STDMETHODIMP QueryInterface(REFIID, void** object) override { return give(this, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return ++g_references; }
    STDMETHODIMP_(ULONG) Release() override { return --g_references; }

    template <typename Object, typename Out>
    static HRESULT give(Object* object, Out** out) {
        *out = object;
        if (!object) return E_FAIL;
        object->AddRef();
        return S_OK;
    }
};

// What the focused control is like.
struct Control {
    bool hasCaretRange = true;
    std::vector<double> caret;
    std::vector<double> nextCharacter;  // Empty at the end of the text.
    std::vector<double> previousCharacter;
    bool faults = false;
} g_control;

struct FakeRange : Fake<uia::TextRange> {
    const std::vector<double>* rectangles = &g_control.caret;

    STDMETHODIMP Clone(TextRange** clone) override {
        static FakeRange copy;
        copy.rectangles = rectangles;
        return give(&copy, clone);
    }
    STDMETHODIMP GetBoundingRectangles(SAFEARRAY** numbers) override {
        if (g_control.faults) writeToNowhere();
        *numbers = SafeArrayCreateVector(VT_R8, 0, rectangles->size());
        std::ranges::copy(*rectangles, static_cast<double*>((*numbers)->pvData));
        return S_OK;
    }
    STDMETHODIMP GetText(int, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP MoveEndpointByUnit(uia::Endpoint endpoint, uia::TextUnit, int count,
                                    int* moved) override {
        const bool forward = endpoint == uia::Endpoint::End;
        EXPECT_EQ(count, forward ? 1 : -1);
        rectangles = forward ? &g_control.nextCharacter : &g_control.previousCharacter;
        *moved = rectangles->empty() ? 0 : count;
        return S_OK;
    }
} g_range;

struct FakeSelection : Fake<uia::TextRangeArray> {
    STDMETHODIMP get_Length(int* length) override { return *length = 1, S_OK; }
    STDMETHODIMP GetElement(int, uia::TextRange** range) override { return give(&g_range, range); }
} g_selection;

struct FakePattern : Fake<uia::TextPattern2> {
    STDMETHODIMP GetSelection(uia::TextRangeArray** ranges) override {
        return give(g_control.hasCaretRange ? nullptr : &g_selection, ranges);
    }
    STDMETHODIMP get_DocumentRange(uia::TextRange**) override { return E_NOTIMPL; }
    STDMETHODIMP GetCaretRange(BOOL*, uia::TextRange** range) override {
        return give(&g_range, range);
    }
} g_pattern;

struct FakeElement : Fake<uia::Element> {
    STDMETHODIMP GetCurrentPatternAs(int id, REFIID, void** pattern) override {
        const bool offered = id == uia::TextPattern::kPatternId || g_control.hasCaretRange;
        return give(offered ? &g_pattern : nullptr, pattern);
    }
} g_element;

struct FakeAutomation : Fake<uia::Automation> {
    STDMETHODIMP GetFocusedElement(uia::Element** element) override {
        return give(&g_element, element);
    }
} g_automation;

struct FakeFactory : Fake<IClassFactory> {
    STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** object) override {
        return give(&g_automation, object);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
} g_factory;

std::pair<long, long> locate(const Control& control) {
    g_control = control;
    const POINT point = locateCaretViaUIASafe().value_or(POINT{-1, -1});
    return {point.x, point.y};
}

TEST(UiAutomationCaret, IsTheBottomLeftOfTheCaretOrOfACharacterBesideIt) {
    DWORD registration = 0;
    ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    ASSERT_HRESULT_SUCCEEDED(CoRegisterClassObject(uia::kAutomationClass, &g_factory,
                                                   CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                                   &registration));

    EXPECT_EQ(locate({.caret = {100.9, 200.2, 0, 17.9}}), std::pair(100L, 218L));
    const int references = g_references;
    EXPECT_EQ(locate({.hasCaretRange = false, .caret = {1, 2, 0, 3}}), std::pair(1L, 5L));
    EXPECT_EQ(locate({.nextCharacter = {2, 2, 9, 3}, .previousCharacter = {1, 2, 9, 3}}),
              std::pair(2L, 5L));
    EXPECT_EQ(locate({.previousCharacter = {1, 2, 9, 3}}), std::pair(1L, 5L));
    EXPECT_EQ(locate({.caret = {1, 2, 3}}), std::pair(-1L, -1L));
    EXPECT_EQ(g_references, references);

    EXPECT_EQ(locate({.caret = {1, 2, 0, 3}, .faults = true}), std::pair(-1L, -1L));
    CoRevokeClassObject(registration);
}

}  // namespace
}  // namespace zavu
