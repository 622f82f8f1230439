#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zavu {

// The texts met so far. It keeps its own copy of them in one buffer, because a single key can bring
// thousands and std::unordered_set would allocate for each.
class TextSet {
public:
    explicit TextSet(std::size_t expectedSize = 0);

    // True when the text is new.
    bool insert(std::string_view text);
    bool contains(std::string_view text) const { return m_slots[slotOf(text)].isUsed(); }
    bool empty() const { return m_size == 0; }

private:
    struct Slot {
        static constexpr std::uint32_t kUnused = UINT32_MAX;
        std::uint32_t offset = kUnused;
        std::uint32_t length = 0;

        bool isUsed() const { return offset != kUnused; }
    };

    std::string_view textAt(Slot slot) const { return {m_bytes.data() + slot.offset, slot.length}; }
    // Where the text is, or where it belongs.
    std::size_t slotOf(std::string_view text) const;
    void grow();

    std::string m_bytes;
    std::vector<Slot> m_slots;  // Open addressing; a power of two, at most half used.
    std::size_t m_size = 0;
};

}  // namespace zavu
