/*
 * Decides which list goes under the candidates for the current keys. fillBottomPanel empties the
 * list, serves a lone V key at once, and otherwise passes any date or time rows to the filler for
 * the active input mode. Each filler adds words to those rows as the settings allow and hands the
 * result to showRows, which puts texts and pinyin into the state. A filler that returns early
 * leaves the list empty.
 */
#include "engine/bottom_lists.h"

#include "engine/bottom/quanpin_rows.h"
#include "engine/bottom/shuangpin_rows.h"
#include "engine/date_time.h"
#include "engine/key_rules.h"
#include "lexicon/spelling.h"

namespace zavu {
namespace {

// For rq (日期) and sj (时间); empty for any other input.
PanelRows dateOrTimeRows(std::string_view letters) {
    using enum DateTimeKind;
    // Both arrays need the same number of formats: the conditional in the loop below picks one of
    // them, which requires a single array type.
    constexpr std::array kDates = {Date, DashedDate, ChineseDate, DashedDay};
    constexpr std::array kTimes = {DateAndTime, DashedDateAndTime, DashedDayAndTime, Time};
    PanelRows rows;
    if (letters != "rq" && letters != "sj") return rows;
    // The clock is read once, so that all rows show the same moment.
    const LocalTime now = localTime();
    for (const DateTimeKind kind : letters == "rq" ? kDates : kTimes) {
        rows.add(dateTimeText(kind, now), "");
    }
    return rows;
}

// Rows that cannot be seen must not be there either, or Enter and Shift would commit them.
void showRows(InputState& state, PanelRows rows, BottomPanelMode mode) {
    if (rows.empty() || state.list.vpanelForcedOff) return;
    state.panel.setBottomMode(mode);
    state.panel.setBottomItems(std::move(rows.texts));
    state.list.bottomListPinyin = std::move(rows.pinyins);
}

// The first format is the candidate, and the others stand below it.
void showVKeyList(InputState& state) {
    CandidateList& list = state.list;
    dateTimeCandidates(list);
    // dateTimeCandidates must have left at least one text, since the first one is skipped here.
    state.panel.setBottomItems({list.specialTexts.begin() + 1, list.specialTexts.end()});
    state.panel.setBottomMode(BottomPanelMode::BottomSpecial);
    if (state.modes.isShuangpin()) return;
    // The candidate refers to the first special text by its index, so specialTexts has to stay in
    // place while it is shown.
    list.cands = {specialCandidate(0)};
    list.selection = 0;
    list.pageStart = 0;
    list.candsShown = false;
}

void fillForShuangpin(InputState& state, const std::string& letters, PanelRows rows) {
    // Here rq and sj are syllables too, so their dates go when the lists are switched off.
    if (!vpanelVisible(g_config.long_words) && !vpanelVisible(g_config.shuangpin_long_words)) {
        return;
    }
    // Input that names a date or time gets words with the same initials after those rows instead
    // of the usual search.
    if (!rows.empty()) {
        FrequentWords words(state.dicts.mainDict);
        words.collect(state.dicts.mainDict.keyIndex().keysWithInitials(letters),
                      [](const DictEntry&) { return true; });
        words.addTo(rows, BottomPanel::kVisibleRows);
    } else if (!startsWithVKey(state.input.m_pinyinBuf)) {
        addShuangpinRows(state, rows);
    }
    showRows(state, std::move(rows), BottomPanelMode::BottomLongWords);
}

void fillForQuanpin(InputState& state, PanelRows rows) {
    // With both lists off, dates and times still appear in Quanpin, in a mode of their own. With a
    // list on they are the first rows of it.
    if (!rows.empty() && g_config.shuangpin_long_words <= 0 && g_config.long_words <= 0) {
        return showRows(state, std::move(rows), BottomPanelMode::BottomSpecial);
    }
    const bool longWords = vpanelVisible(g_config.shuangpin_long_words);
    const bool abbreviations = vpanelVisible(g_config.long_words);
    if (!longWords && !abbreviations) return;
    if (longWords) addQuanpinLongWords(state, rows);
    // Date rows count as rows here: for rq with long words on, the list is not empty and no
    // abbreviations are added.
    if (abbreviations && (!longWords || rows.empty())) addQuanpinAbbreviations(state, rows);
    showRows(state, std::move(rows), BottomPanelMode::BottomLongWords);
}

}  // namespace

void fillBottomPanel(InputState& state) {
    const std::string& keys = state.input.m_pinyinBuf;
    // Comes before every choice, so that rows for the previous keys cannot remain when nothing new
    // is shown.
    state.panel.setBottomItems({});
    if (isLoneVKey(keys)) return showVKeyList(state);

    const std::string letters = withoutToneKeys(keys);
    if (state.modes.isShuangpin()) {
        fillForShuangpin(state, letters, dateOrTimeRows(letters));
    } else {
        fillForQuanpin(state, dateOrTimeRows(letters));
    }
}

}  // namespace zavu
