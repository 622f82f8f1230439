#include "service/candidate_view.h"

#include <atomic>

#include "base/log.h"
#include "base/system.h"
#include "engine/candidate_display.h"
#include "engine/update_candidates.h"
#include "service/window_placement.h"
#include "ui/toolkit/diagnostics.h"

namespace zavu {
namespace {

constexpr int kRowWidth = 490;

CandidateKind kindOf(const MatchResult& candidate) {
    if (candidate.isUserCreated) return CandidateKind::UserCreated;
    if (candidate.composed) return CandidateKind::Composed;
    return candidate.toneBucketed ? CandidateKind::ToneBucketed : CandidateKind::Plain;
}

CandidatePage buildCandidatePage(ZAVUTip& tip) {
    const CandidateList& list = tip.state.list;
    CandidatePage page{.selection = list.selection - list.pageStart,
                       .pageStart = list.pageStart,
                       .totalCount = static_cast<int>(list.cands.size())};
    for (std::string& text : pagerOf(tip).pageTexts()) {
        const MatchResult& candidate = list.cands[list.pageStart + page.items.size()];
        page.items.push_back({std::move(text), kindOf(candidate)});
    }
    return page;
}

void logShowCall(std::size_t candidates) {
    constexpr unsigned kCallsPerDiagnosticLine = 64;
    static std::atomic<unsigned> calls = 0;
    if (debugEnabled() && ++calls % kCallsPerDiagnosticLine == 0) {
        appendLogLine(systemDriveRoot() / "zavu_diag.log", formatText("S%zu", candidates));
    }
    debugLog("showCandidates: called, %zu items, useNative=0", candidates);
}

void logPage(const CandidatePage& page, int pageSize) {
    const auto count = [&](CandidateKind kind) {
        return static_cast<int>(std::ranges::count(page.items, kind, &PageItem::kind));
    };
    debugLog("showCandidates: step3-buildItems start=%d count=%zu pageSize=%d", page.pageStart,
             page.items.size(), pageSize);
    debugLog("showCandidates: step4-setCandidates items=%zu composed=%d user=%d", page.items.size(),
             count(CandidateKind::Composed), count(CandidateKind::UserCreated));
}

void logShown(const ZAVUTip& tip, POINT corner) {
    static LogBudget windowLines(30);
    static LogBudget environmentLines(3);
    const CandidateList& list = tip.state.list;
    const int items = list.cands.empty() ? 0 : list.pageSize;
    if (items == 0 && !bottomRowsShown(tip.state)) {
        debugLog("showCandidates: NO CANDIDATES (no bottom) → blank window");
    }
    if (windowLines.take()) {
        logWindow(formatText("showCandidates: after set pos=(%ld,%ld) items=%d blank=%d", corner.x,
                             corner.y, items, items == 0),
                  tip.candWnd.hwnd());
    }
    if (environmentLines.take()) {
        logEnvironment("showCandidates");
        logForeground("showCandidates");
    }
    debugTrace("[ZAVU] Candidate window shown at (%ld, %ld) with %d items\n", corner.x, corner.y,
               items);
}

// Also without candidates: the typed letters are to be seen nowhere else.
void showCandidateWindow(ZAVUTip& tip, const CaretLine& line) {
    tip.auxDictWnd.hide();
    tip.candWnd.setPinyinText(tip.state.input.m_pinyinBuf);
    tip.candWnd.setPosition(line);
    showPage(tip);
    logShown(tip, cornerOf(tip.candWnd.windowRect()));
}

// It takes the candidate window's place beside the line, and stays put while it is on the screen.
void showAuxWindow(ZAVUTip& tip, CaretLine line) {
    const bool hadCand = tip.candWnd.isVisible();
    const POINT candCorner = cornerOf(tip.candWnd.windowRect());
    tip.candWnd.hide();

    AuxDictWnd& window = tip.auxDictWnd;
    if (!window.isVisible()) {
        const POINT caret = line.under;
        if (hadCand) line.under.x = candCorner.x;
        const POINT corner = placeAuxWindow(line, sizeOf(window.windowRect()), hadCand);
        debugLog("AUXPOS: pt=(%ld,%ld) hadCand=%d candRc=(%ld,%ld) final=(%ld,%ld)", caret.x,
                 caret.y, hadCand, candCorner.x, candCorner.y, corner.x, corner.y);
        window.moveTo(corner);
    }
    window.show();
}

}  // namespace

void updateAndShowCandidates(ZAVUTip& tip) {
    updateCandidates(tip.state);
    if (const ListModes& lookup = tip.state.lookup; lookup.active()) {
        tip.auxDictWnd.create();
        tip.auxDictWnd.setTitle(lookup.title);
        tip.auxDictWnd.setItems(lookup.rows);
    }
    showCandidates(tip);
}

void showCandidates(ZAVUTip& tip) {
    InputState& state = tip.state;
    logShowCall(state.list.cands.size());
    // Asking the application for its caret runs its code, which may end the input: ask first.
    const CaretLine caret = state.input.composing ? findCandidatePosition(tip) : CaretLine{};
    if (!state.input.composing) {
        logEnvironment("showCandidates: blank+not-composing -> hide");
        return hideCandidates(tip);
    }

    state.list.candsShown = true;
    tip.candWnd.keepHidden = state.lookup.active();
    if (state.lookup.active()) return showAuxWindow(tip, caret);

    if (state.modes.isPinyinDisplayMode() || state.modes.zhuyin != AnnotationMode::Off) {
        state.panel.setBottomMode(BottomPanelMode::BottomNone);
    }
    if (state.modes.isPinyinDisplayMode()) replaceWithPinyinCandidates(state);
    tip.candWnd.create();
    pagerOf(tip).firstPage();
    showCandidateWindow(tip, caret);
}

void hideCandidates(ZAVUTip& tip) {
    static LogBudget budget(20);
    if (budget.take()) logWindow("hideCandidates", tip.candWnd.hwnd());

    tip.state.list.candsShown = false;
    tip.state.panel.setBottomMode(BottomPanelMode::BottomNone);
    tip.candWnd.hide();
    tip.candWnd.setBottomPanel(tip.state.panel);
    tip.candWnd.clear();
    tip.auxDictWnd.hide();
    debugTrace("[ZAVU] Candidate window hidden\n");
}

void endInput(ZAVUTip& tip) {
    resetComposition(tip.state);
    hideCandidates(tip);
}

CandidatePager pagerOf(ZAVUTip& tip) {
    return {tip.state, [&window = tip.candWnd](std::span<const std::string> texts) {
                return window.countFittingItems(texts, kRowWidth, static_cast<int>(texts.size()));
            }};
}

void showPage(ZAVUTip& tip) {
    CandidatePage page = buildCandidatePage(tip);
    logPage(page, tip.state.list.pageSize);
    tip.candWnd.setBottomPanel(tip.state.panel);
    tip.candWnd.setCandidates(std::move(page));
}

bool bottomRowsShown(const InputState& state) {
    return state.list.candsShown && !state.lookup.active() &&
           state.panel.bottomMode != BottomPanelMode::BottomNone &&
           !state.panel.bottomItems.empty();
}

}  // namespace zavu
