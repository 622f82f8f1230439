#pragma once

#include <cstddef>

namespace zavu::host {

// What this process holds. Wine's own counters answer 0, so everything is counted one by one.
struct ResourceUse {
    int kernelHandles = 0;
    int gdiObjects = 0;
    int windowsAndMenus = 0;
    std::size_t heapBytes = 0;
};

ResourceUse measureResourceUse();
// Fails the test for every figure that has grown since `before` by more than its allowance.
void expectGrowthWithin(const ResourceUse& allowance, const ResourceUse& before);

}  // namespace zavu::host
