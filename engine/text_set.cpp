#include "engine/text_set.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zavu {
namespace {

constexpr std::size_t kMinSlots = 32;

}  // namespace

TextSet::TextSet(std::size_t expectedSize)
    : m_slots(std::bit_ceil(std::max(2 * expectedSize, kMinSlots))) {}

bool TextSet::insert(std::string_view text) {
    Slot& slot = m_slots[slotOf(text)];
    if (slot.isUsed()) return false;
    slot = {static_cast<std::uint32_t>(m_bytes.size()), static_cast<std::uint32_t>(text.size())};
    m_bytes += text;
    if (2 * ++m_size > m_slots.size()) grow();
    return true;
}

std::size_t TextSet::slotOf(std::string_view text) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t position = std::hash<std::string_view>{}(text)&mask;
    while (m_slots[position].isUsed() && textAt(m_slots[position]) != text) {
        position = (position + 1) & mask;
    }
    return position;
}

void TextSet::grow() {
    for (const Slot slot : std::exchange(m_slots, std::vector<Slot>(2 * m_slots.size()))) {
        if (slot.isUsed()) m_slots[slotOf(textAt(slot))] = slot;
    }
}

}  // namespace zavu
