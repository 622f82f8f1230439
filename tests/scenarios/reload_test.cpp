#include <gtest/gtest.h>

#include "tests/scenarios/resource_use.h"
#include "tests/scenarios/scenario.h"

namespace zavu::host {
namespace {

// A window class left registered would call into the unloaded code on the next round.
void loadTypeAndUnload(Scenario& scenario, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        scenario.restart();
        ASSERT_EQ(scenario.type("nihao<Space>vh<Space>"), "你好一");
        scenario.stop();
        ASSERT_FALSE(GetModuleHandleW(scenario.libraryPath().c_str())) << "still loaded";
    }
}

TEST(Survival, TwoHundredLoadsDoNotWearTheHostOut) {
    constexpr int kWarmUpRounds = 20;
    constexpr int kMeasuredRounds = 180;
    // The compiler's thread library never closes those it opens for a thread and for guarding
    // statics.
    constexpr int kRuntimeHandlesPerLoad = 4;
    // Wine's versions of these leak whenever they are unloaded.
    for (const wchar_t* library : {L"comdlg32", L"shell32", L"winmm"}) LoadLibraryW(library);

    Scenario scenario({.userFiles = {{"bh.txt", "h\t一\n"}}});
    ASSERT_NO_FATAL_FAILURE(loadTypeAndUnload(scenario, kWarmUpRounds));
    const ResourceUse warm = measureResourceUse();
    loadTypeAndUnload(scenario, kMeasuredRounds);
    expectGrowthWithin({.kernelHandles = kMeasuredRounds * kRuntimeHandlesPerLoad + 8,
                        .gdiObjects = 8,
                        .windowsAndMenus = 8,
                        .heapBytes = 1 << 20},
                       warm);
}

}  // namespace
}  // namespace zavu::host
