#include "annotation/annotation_writer.h"

#include <wrl/client.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "annotation/caret_probe.h"
#include "annotation/key_injection.h"
#include "annotation/message_pump.h"
#include "annotation/ruby_output.h"
#include "annotation/scoped_flag.h"
#include "base/log.h"
#include "base/system.h"

namespace zavu {
namespace {

constexpr WindowClass kWindowClass = {L"ZAVURubyAsyncWnd"};
constexpr UINT WM_RUBY_EXEC = WM_APP + 0x51;
constexpr UINT WM_RUBY_PUNCT = WM_APP + 0x52;

// The key sink does not see every release of a modifier: the focus may have gone elsewhere, and
// some frameworks show no releases at all.
constexpr UINT_PTR kModifierTimer = 1;
constexpr UINT kModifierPollMs = 50;
constexpr int kModifierReleaseRounds = 60;

// Between two keys typed again, and at most until the key sink has seen the first.
constexpr DWORD kReplayPauseMs = 40;
constexpr DWORD kReplayLongestMs = 300;

// Until the host has taken the last keys of an output, the caret has not reached its end.
constexpr DWORD kOutputSettleMs = 150;
constexpr int kOutputSettleRounds = 8;

}  // namespace

AnnotationWriter::AnnotationWriter(AnnotationState& state, AnnotationHost host)
    : m_state(state), m_host(std::move(host)) {}

void AnnotationWriter::rubyQueue(RubyKind kind, std::string_view chars, std::string_view pinyin) {
    if (chars.empty()) return;
    m_queue.push_back({kind, std::string(chars), std::string(pinyin)});
    debugLog("RUBY queue kind=%d chars=%s", static_cast<int>(kind), m_queue.back().chars.c_str());
    if (!post(WM_RUBY_EXEC)) run(true);
}

void AnnotationWriter::outputRubyPunct(std::string_view text) {
    if (text.empty()) return;
    m_queue.push_back({std::nullopt, std::string(text), {}});
    if (m_queue.size() == 1 || !post(WM_RUBY_PUNCT)) run(true);
}

bool AnnotationWriter::post(UINT message) {
    return createWindow(kWindowClass, {.style = 0, .parent = HWND_MESSAGE}) &&
           PostMessageW(hwnd(), message, 0, 0);
}

MessageResult AnnotationWriter::onMessage(const Message& message) {
    if (message.id == WM_TIMER) {
        KillTimer(hwnd(), kModifierTimer);
        onPosted(WM_RUBY_PUNCT);
    } else if (message.id == WM_RUBY_EXEC || message.id == WM_RUBY_PUNCT) {
        onPosted(message.id);
    } else {
        return std::nullopt;
    }
    return 0;
}

void AnnotationWriter::onPosted(UINT message) {
    if (m_state.writing || (m_queue.empty() && m_state.heldKeys.empty())) return;
    if (!m_state.inKeyHandler) return run(false);
    if (message == WM_RUBY_EXEC) debugLog("RUBY exec defer (still in key handler)");
    post(message);
}

// Whatever is queued meanwhile is written by the call that is already running.
void AnnotationWriter::run(bool insideKeyHandler) {
    if (m_state.writing) return;
    // Declared first: giving it up may destroy this object.
    const Microsoft::WRL::ComPtr<IUnknown> keepAlive(m_host.owner);
    const ScopedFlag writing(m_state.writing);
    const KeysInTurn inTurn;

    // A key typed again may choose a word, whose output then comes before the keys after it.
    for (Replay replay = Replay::OutputQueued; replay == Replay::OutputQueued;) {
        while (!m_queue.empty()) {
            writeNext();
            // The next output has to see the document with the last cell of this one in it.
            if (!m_queue.empty()) pumpOnce();
        }
        if (insideKeyHandler) break;
        replay = replayUntilOutput();
        if (replay == Replay::Waiting) return;
    }
    if (m_queue.empty() && m_state.heldKeys.empty()) return;
    // Keys cannot be handled inside the handler of another: they go to the queue of the thread.
    if (!post(WM_RUBY_EXEC) && insideKeyHandler) sendHeldKeys();
}

void AnnotationWriter::writeNext() {
    const Output output = std::move(m_queue.front());
    m_queue.pop_front();
    // A click or the application itself may have put the caret elsewhere: the mark's cell would
    // then be typed into the middle of the text.
    if (!output.kind && caretHasLeftOutput()) return writePlainly(output.chars);
    if (output.kind && output.pinyin.empty() && !keepsToLinePair(*output.kind)) {
        return writePlainly(output.chars);
    }
    RubySession session(m_state, m_host);
    writeOutput(session, output);
    noteWhereOutputEnds();
}

void AnnotationWriter::writeOutput(RubySession& session, const Output& output) {
    const auto& [kind, chars, pinyin] = output;
    if (!kind) {
        debugLog("RUBY punct exec: %s", chars.c_str());
        return outputRubyMark(session, chars);
    }
    debugLog("RUBY exec kind=%d chars=%s", static_cast<int>(*kind), chars.c_str());
    if (kind == RubyKind::AboveWord) {
        outputRubyWord(session, chars, pinyin);
    } else if (environmentSwitch("ZAVU_RUBY_LEGACY") == '1') {
        outputRubyChars(session, chars, pinyin);
    } else {
        outputRubyCharsBatch(session, chars, pinyin);
    }
}

// Text without a tone goes into its place in the lines of annotated text that the caret ends; the
// writer of one syllable at a time keeps no such lines.
bool AnnotationWriter::keepsToLinePair(RubyKind kind) const {
    if (kind == RubyKind::AboveCharacters && environmentSwitch("ZAVU_RUBY_LEGACY") == '1') {
        return false;
    }
    return m_state.rubyReady && caretEndsLinePair(m_state);
}

// As after a key that moves the caret.
void AnnotationWriter::writePlainly(const std::string& text) {
    debugLog("RUBY plain: %s", text.c_str());
    m_state.afterRubyOutput = false;
    m_state.rubyReady = false;
    m_host.commitText(text);
}

// Any source that reads the caret both times and sees it elsewhere is enough: a host may report a
// fixed point through another.
bool AnnotationWriter::caretHasLeftOutput() const {
    if (!m_caretAfterOutput) return false;
    return pickCaretSource(*m_caretAfterOutput, probeCaret(m_host.readCaretRect)) !=
           CaretSource::None;
}

void AnnotationWriter::noteWhereOutputEnds() {
    pumpUntil(Pace::Brisk, kOutputSettleMs,
              [](const PumpRound& round) { return round.idleRounds >= kOutputSettleRounds; });
    m_caretAfterOutput = probeCaret(m_host.readCaretRect);
    debugLog("RUBY output end cp=%s tsf=%s", pointText(m_caretAfterOutput->cp).c_str(),
             pointText(m_caretAfterOutput->tsf).c_str());
}

AnnotationWriter::Replay AnnotationWriter::replayUntilOutput() {
    std::vector<HeldKey>& held = m_state.heldKeys;
    if (held.empty()) return Replay::Done;
    debugLog("RUBY replay %zu held keys", held.size());
    while (!held.empty() && m_queue.empty()) {
        // The user may have pressed one since the key before.
        if (!waitForModifiersUp()) return Replay::Waiting;
        const HeldKey key = held.front();
        held.erase(held.begin());
        const unsigned seen = m_state.replayedKeysSeen;
        sendReplayedKey(key);
        pumpUntil(Pace::Brisk, kReplayLongestMs, [&](const PumpRound& round) {
            return round.elapsedMs >= kReplayPauseMs && m_state.replayedKeysSeen != seen;
        });
    }
    return m_queue.empty() ? Replay::Done : Replay::OutputQueued;
}

// The modifiers of a held key are pressed around it, which would not do while the user holds one.
// Not for ever, though: until the keys have been typed again, every key that follows waits too.
bool AnnotationWriter::waitForModifiersUp() {
    constexpr int kModifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN, VK_RWIN};
    const bool held = std::ranges::any_of(kModifiers, [](int key) { return GetKeyState(key) < 0; });
    if (held && ++m_modifierPolls <= kModifierReleaseRounds && exists() &&
        SetTimer(hwnd(), kModifierTimer, kModifierPollMs, nullptr)) {
        return false;
    }
    m_modifierPolls = 0;
    return true;
}

void AnnotationWriter::sendHeldKeys() {
    for (const HeldKey& key : std::exchange(m_state.heldKeys, {})) sendReplayedKey(key);
}

}  // namespace zavu
