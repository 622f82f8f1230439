#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/bottom_panel.h"
#include "engine/char_readings.h"
#include "engine/match_result.h"
#include "engine/typed_input.h"
#include "engine/word_fit.h"
#include "lexicon/dict_search.h"
#include "lexicon/main_dict.h"
#include "userdata/aux_dict.h"
#include "userdata/config.h"
#include "userdata/user1_dict.h"
#include "userdata/user_dict.h"

namespace zavu {

enum class AnnotationMode { Off = 0, Inline = 1, AboveCharacters = 2, AboveWord = 3 };

struct Modes {
    InputMode inputMode = InputMode::Quanpin;
    ShuangpinScheme schemeInUse = ShuangpinScheme::A;
    bool englishMode = false;
    bool chinesePunct = true;
    bool fullWidth = false;
    bool pinyinMode = false;     // Candidates are shown and committed as pinyin.
    bool pinyinPersist = false;  // And that lasts beyond this input.
    AnnotationMode zhuyin = AnnotationMode::Off;
    AnnotationMode previousZhuyin = AnnotationMode::Off;

    bool isShuangpin() const { return inputMode == InputMode::Shuangpin; }
    bool isPinyinDisplayMode() const { return pinyinMode || pinyinPersist; }
};

struct CandidateList {
    MatchList cands;
    MatchList overflowCands;  // Beyond the first hundred, until paged to.
    int pageStart = 0;
    int pageSize = 9;
    int selection = 0;          // An index into `cands`, not into the page.
    int defaultSelection = -1;  // Proposed by the five-tone arrangement.
    bool paged = false;
    bool candsShown = false;  // The window shows this list.
    bool singleCharFilter = false;

    std::vector<std::string> specialTexts;  // What the special candidates stand for.
    std::vector<int> specialKinds;          // Of date and time texts: the format of each.

    std::vector<std::string> bottomListPinyin;  // Per row of the bottom panel; empty for a date.
    bool vpanelForcedOff = false;
};

// Looking a code up in an auxiliary dictionary or the custom phrases instead of converting it.
struct ListModes {
    bool auxMode = false;
    int auxIndex = kNoSlot;  // kNoSlot is the stroke dictionary behind the V key.
    std::string auxCode;
    bool directInput = false;         // The auxiliary mode outlasts each commit.
    int parkedDirectInput = kNoSlot;  // Direct input set aside while a recognition key is served.

    bool user1Mode = false;
    std::string user1Code;
    std::vector<std::string> user1Texts;  // Per row: the whole phrase.

    char user1TriggerKey = 0;  // The recognition key that opened the list.
    bool recogPending = false;
    bool afterCommit = false;  // The code is the last input's, which is in the document already.

    // For the auxiliary window. A row is a result and its reading, or the preview of a phrase.
    std::string title;
    std::vector<AnnotatedText> rows;

    bool active() const { return auxMode || user1Mode; }
};

struct Dictionaries {
    MainDict mainDict;
    DictSearchContext searchContext{mainDict};
    CharReadings charReadings{mainDict};
    TwinCodes twinCodes;
    bool engineLoaded = false;

    user_dict userDict;     // Dictionary words that the user chose.
    user_dict userCreated;  // Words that the user put together.
    AuxDict auxDict;        // Strokes.
    std::array<AuxDict, kRecognitionSlots> recogDicts;
    User1Dict user1Dict;

    // Loads the word list and sets `engineLoaded`.
    bool loadMainDict(const Path& path);
};

// All that one text service object knows about the typing, apart from Windows.
struct InputState {
    Modes modes;
    TypedInput input;
    QuanpinParse parse;
    WordCreation creation;
    CandidateList list;
    BottomPanel panel;
    ListModes lookup;
    Dictionaries dicts;
    // The letters of the input that a selection has just committed, for a recognition key to look
    // up. Whatever else comes next forgets them.
    std::string lastInput;
};

// Shuangpin keeps the tones of its syllables, Quanpin finds them when it parses the input.
inline bool toneTyped(const InputState& state) {
    return anyTone(state.input.tones) || (!state.modes.isShuangpin() && state.parse.parsedHasTone);
}

}  // namespace zavu
