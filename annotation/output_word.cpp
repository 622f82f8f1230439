#include "annotation/edit_control.h"
#include "annotation/key_injection.h"
#include "annotation/message_pump.h"
#include "annotation/ruby_cells.h"
#include "annotation/ruby_output.h"
#include "base/log.h"

namespace zavu {
namespace {

// The time for one key per column and the key after them.
constexpr DWORD runOfKeysMs(int columns) {
    return 300 + 8 * columns;
}

}  // namespace

void outputRubyWord(RubySession& session, const std::string& chars, const std::string& pinyin) {
    const RubyText lines = pinyin.empty() ? blankAbove(chars, " ") : wordLines(chars, pinyin);
    const int columns = columnsOf(lines.pinyin);
    const std::string block = withoutChars(pinyin, " ");
    debugLog("RUBY word-in build=%s chars=%s py=%s pyTotal=%d hzTotal=%d", kRubyBuildTag,
             chars.c_str(), block.c_str(), columns, columnsOf(chars));
    // Where the characters' writer would open a pair of lines, so does this one: the line above
    // may be the user's, or the pair may have no room left.
    const bool newGroup = session.beginsNewGroup();
    if (const auto control = EditControl::focused();
        control && (newGroup || control->cellsThatFit({&lines, 1}, false) == 0)) {
        return outputRubyLines(session, {&lines, 1}, true);
    }

    const auto alignment = ColumnAlignment::atCaret();
    const bool toLineEnds = session.extendsLinePair();
    session.pressUp(toLineEnds);
    logRubyCaret("word-UP", 0, 1);
    debugLog("RUBY word-align startPx=%d pxW=%d canAlign=%d", alignment.startX, alignment.pxW,
             alignment.canAlign);
    alignment.alignToStartColumn();

    const CaretTrack track = session.trackCaret([&] { typeTextWithCaretWait(lines.pinyin); });
    debugLog("RUBY word-src-pick %s", track.describe().c_str());

    sendKeyPresses({{VK_LEFT, columns}, {VK_DOWN}, {VK_END, toLineEnds}});
    session.waitForKeyEcho(columns + 1 + toLineEnds, runOfKeysMs(columns));
    logRubyCaret("word-DOWN", 0, 2);
    const DownVerdict verdict = session.caretMovedDown(track.source, track.reference());
    debugLog("RUBY word-down-verdict %s",
             session.describe(verdict, track.source, alignment).c_str());
    if (!verdict.down) {
        session.pressEnterAfter(VK_RIGHT, columns, false);
        session.waitForKeyEcho(columns + 1, runOfKeysMs(columns));
    }
    alignment.alignToStartColumn();

    typeTextWithCaretWait(lines.chars);
    logRubyCaret("word-end", 0, 9);
    debugLog("RUBY word-end ms=%lu", session.elapsedMs());
    session.finishCharacters();
    debugTraceTyped("[ZAVU] Word ruby output: %s\n", block.c_str());
}

void outputRubyMark(RubySession& session, const std::string& text) {
    const RubyText cell = {std::string(kCellColumns, ' '), plainCharacterCell(text)};
    if (const auto control = EditControl::focused();
        control && control->cellsThatFit({&cell, 1}, false) == 0) {
        return outputRubyLines(session, {&cell, 1}, true);
    }
    const auto press = [](std::initializer_list<KeyPresses> keys, const char* tag, int step) {
        sendKeyPresses(keys);
        pumpMessagesShort();
        logRubyCaret(tag, 0, step);
    };
    const KeyPresses lineEnd = {VK_END, session.extendsLinePair()};
    logRubyCaret("punct-in", 0, 0);
    press({{VK_UP}, lineEnd}, "punct-UP", 1);
    press({{VK_SPACE, kCellColumns}, {VK_LEFT, kCellColumns}}, "punct-LEFT", 2);
    press({{VK_DOWN}, lineEnd}, "punct-DOWN", 3);
    sendUnicodeChars(toWide(plainCharacterCell(text)));
    Sleep(kSettleMs);
    logRubyCaret("punct-end", 0, 9);
    session.state().afterRubyOutput = true;
    debugTraceTyped("[ZAVU] Ruby punct output: %s\n", text.c_str());
}

}  // namespace zavu
