/*
 * Counts what the process holds by trying possible handle values one after another and by walking
 * its heaps, so that two snapshots can be compared. A test takes the first with measureResourceUse
 * and hands it to expectGrowthWithin, which takes the second itself, prints both and checks the
 * four figures separately. Windows count only if the calling thread created them, so both
 * snapshots have to come from the same thread.
 */
#include "tests/scenarios/resource_use.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace zavu::host {
namespace {

// A handle's low word is enough to name it.
template <typename Handle, typename Predicate>
int countHandles(std::uintptr_t step, std::uintptr_t limit, Predicate isOpen) {
    int count = 0;
    // Zero is skipped and the limit is excluded: with step 4 and limit 0x2000 this tries 4, 8 and
    // so on to 0x1FFC, 2047 values.
    for (std::uintptr_t value = step; value < limit; value += step) {
        if (isOpen(reinterpret_cast<Handle>(value))) ++count;
    }
    return count;
}

bool isKernelHandle(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags);
}

bool isOwnWindow(HWND window) {
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

std::size_t heapBytesInUse() {
    std::array<HANDLE, 32> heaps{};
    const DWORD count = GetProcessHeaps(heaps.size(), heaps.data());
    std::size_t bytes = 0;
    for (const HANDLE heap : std::span(heaps).first(count)) {
        // Keeps other threads from changing the heap between two steps of the walk.
        HeapLock(heap);
        // The zeroed entry makes HeapWalk start at the first block; it returns false after the
        // last.
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) {
            if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += block.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

}  // namespace

ResourceUse measureResourceUse() {
    constexpr std::uintptr_t kFirstFewThousand = 0x2000;
    return {.kernelHandles = countHandles<HANDLE>(4, kFirstFewThousand, isKernelHandle),
            .gdiObjects = countHandles<HGDIOBJ>(1, MAXWORD, GetObjectType),
            .windowsAndMenus = countHandles<HWND>(2, kFirstFewThousand, isOwnWindow) +
                               countHandles<HMENU>(2, kFirstFewThousand, IsMenu),
            .heapBytes = heapBytesInUse()};
}

void expectGrowthWithin(const ResourceUse& allowance, const ResourceUse& before) {
    const ResourceUse now = measureResourceUse();
    std::printf(
        "handles %d -> %d, GDI objects %d -> %d, windows and menus %d -> %d, heap %zu -> %zu\n",
        before.kernelHandles, now.kernelHandles, before.gdiObjects, now.gdiObjects,
        before.windowsAndMenus, now.windowsAndMenus, before.heapBytes, now.heapBytes);
    EXPECT_LE(now.kernelHandles, before.kernelHandles + allowance.kernelHandles);
    EXPECT_LE(now.gdiObjects, before.gdiObjects + allowance.gdiObjects);
    EXPECT_LE(now.windowsAndMenus, before.windowsAndMenus + allowance.windowsAndMenus);
    EXPECT_LE(now.heapBytes, before.heapBytes + allowance.heapBytes);
}

}  // namespace zavu::host
