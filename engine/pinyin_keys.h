#pragma once

#include <cstddef>
#include <string>

#include "engine/input_state.h"

// The edits that keys make to the typed input. None of them updates the candidates.
namespace zavu {

// A letter, or the semicolon that continues a Shuangpin syllable. Starts a new input or the V mode
// when nothing is composed.
void handlePinyinKey(InputState& state, char key, bool shiftHeld);
// A letter typed with Shift: it stays a capital in the input and begins a new syllable.
void handleShiftedLetter(InputState& state, char letter);
// Any other character that ends the syllable being typed and stays in the input.
void appendSeparator(InputState& state, char separator);
// In Shuangpin, makes a syllable of the keys still pending, if there are any.
void closeSyllable(InputState& state);

// Takes the last key back, and with it whatever it did to the syllables and tones.
void deleteLastKey(InputState& state);

// The keys that stand for the Shuangpin syllables from `first` on: the input that word creation
// shows once the syllables before it are committed.
std::string restOfShuangpinInput(const TypedInput& input, std::size_t first);

}  // namespace zavu
