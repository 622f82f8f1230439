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

TEST(Survival, TwoHundredLoadsLeaveNothingBehind) {
    Scenario scenario({.userFiles = {{"bh.txt", "h\t一\n"}}});
    ASSERT_NO_FATAL_FAILURE(loadTypeAndUnload(scenario, 20));
    const ResourceUse warm = measureResourceUse();
    loadTypeAndUnload(scenario, 180);
    expectGrowthWithin(
        {.kernelHandles = 8, .gdiObjects = 8, .windowsAndMenus = 8, .heapBytes = 1 << 20}, warm);
}

}  // namespace
}  // namespace zavu::host
