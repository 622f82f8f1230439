#include "annotation/key_injection.h"
#include "annotation/message_pump.h"
#include "annotation/ruby_cells.h"
#include "annotation/ruby_output.h"
#include "base/log.h"

namespace zavu {
namespace {

constexpr DWORD kStepMs = 120;

// The first pair finds the caret source and, if need be, opens the line below; the others follow.
class SyllableOutput {
public:
    explicit SyllableOutput(RubySession& session) : m_session(session) {}

    void writePair(const RubyText& cells, std::size_t index) {
        m_index = index;
        m_alignment = isFirst() ? ColumnAlignment::atCaret() : ColumnAlignment{};
        m_toLineEnds = m_session.extendsLinePair();
        const bool navigates = !isRubyNoArrows();
        goUp(navigates);
        const auto reference = typePinyin(cells.pinyin);
        if (navigates) goBackDown(reference);
        sendUnicodeChars(toWide(cells.chars));
        Sleep(kSettleMs);
    }

private:
    bool isFirst() const { return m_index == 0; }

    void goUp(bool navigates) const {
        if (navigates) sendKeyPresses({{VK_UP}, {VK_END, m_toLineEnds}});
        m_session.waitForKeyEchoOrTimeout(1 + m_toLineEnds, kStepMs);
        logRubyCaret("char-UP", m_index, 1);
        logDocumentTail("up");
        m_alignment.alignToStartColumn();
    }

    // Gives the caret's place after it.
    std::optional<POINT> typePinyin(const std::string& cell) {
        const auto type = [&] {
            sendUnicodeChars(toWide(cell));
            pumpFor(kStepMs, Pace::Brisk);
            logDocumentTail("py");
        };
        if (!isFirst()) {
            type();
            return m_session.readCaret(m_source);
        }
        const CaretTrack track = m_session.trackCaret(type);
        debugLog("RUBY src-pick %s preUia=%s postUia=%s", track.describe().c_str(),
                 pointText(track.before.uia).c_str(), pointText(track.after.uia).c_str());
        m_source = track.source;
        return track.reference();
    }

    void goBackDown(std::optional<POINT> reference) const {
        sendKeyPresses({{VK_LEFT, kCellColumns}, {VK_DOWN}, {VK_END, m_toLineEnds}});
        m_session.waitForKeyEchoOrTimeout(kCellColumns + 1 + m_toLineEnds, kStepMs);
        logRubyCaret("char-DOWN", m_index, 2);
        logDocumentTail("down");

        const bool lineBelowExpected = !isFirst() || m_session.state().rubyReady;
        const DownVerdict verdict =
            m_session.caretMovedDown(m_source, reference, lineBelowExpected);
        debugLog("RUBY char-down-verdict si=%zu %s", m_index,
                 m_session.describe(verdict, m_source, m_alignment).c_str());
        if (!verdict.down && isFirst()) {
            m_session.pressEnterAfter(VK_RIGHT, kCellColumns, false);
            m_session.waitForKeyEchoOrTimeout(kCellColumns + 1, kStepMs);
        }
        m_alignment.alignToStartColumn();
    }

    RubySession& m_session;
    std::size_t m_index = 0;
    bool m_toLineEnds = false;
    ColumnAlignment m_alignment;
    CaretSource m_source = CaretSource::None;
};

}  // namespace

void outputRubyChars(RubySession& session, const std::string& chars, const std::string& pinyin) {
    const std::vector<RubyText> cells = syllableCells(chars, pinyin);
    debugLog("RUBY char-in build=%s chars=%s py=%s syls=%zu shiftDn=%d", kRubyBuildTag,
             chars.c_str(), pinyin.c_str(), cells.size(), GetAsyncKeyState(VK_SHIFT) < 0);
    logDocumentTail("in");

    SyllableOutput output(session);
    for (std::size_t i = 0; i < cells.size(); ++i) output.writePair(cells[i], i);

    logDocumentTail("hz");
    logRubyCaret("char-end", cells.size(), 9);
    debugLog("RUBY char-end syls=%zu ms=%lu", cells.size(), session.elapsedMs());
    session.finishCharacters();
    debugTrace("[ZAVU] Ruby output: %zu syllables done\n", cells.size());
}

}  // namespace zavu
