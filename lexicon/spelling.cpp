#include "lexicon/spelling.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "base/text.h"
#include "lexicon/syllable_code.h"

namespace zavu {
namespace {

struct Respelling {
    std::string_view standard;
    std::string_view decomposed;
};

// clang-format off
constexpr Respelling kBothWays[] = {
    {"wa", "ua"}, {"wai", "uai"}, {"wan", "uan"}, {"wang", "uang"}, {"wei", "uei"},
    {"wen", "uen"}, {"weng", "ueng"}, {"wo", "uo"}, {"wu", "u"}, {"ya", "ia"}, {"yan", "ian"},
    {"yang", "iang"}, {"yao", "iao"}, {"ye", "ie"}, {"yin", "in"}, {"ying", "ing"}, {"yo", "io"},
    {"yong", "iong"}, {"yi", "i"}, {"yu", "iu"}, {"yue", "iue"}, {"yuan", "iuan"}, {"yun", "iun"},
    {"you", "iou"}, {"xi", "fi"}, {"xia", "fia"}, {"xian", "fian"}, {"xiang", "fiang"},
    {"xiao", "fiao"}, {"xie", "fie"}, {"xin", "fin"}, {"xing", "fing"}, {"xiong", "fiong"},
    {"xu", "fiu"}, {"xue", "fiue"}, {"xuan", "fiuan"}, {"xun", "fiun"}, {"jiu", "jiou"},
    {"qiu", "qiou"}, {"xiu", "fiou"}, {"liu", "liou"}, {"niu", "niou"}, {"miu", "miou"},
    {"diu", "diou"}, {"ju", "jiu"}, {"jue", "jiue"}, {"juan", "jiuan"}, {"jun", "jiun"},
    {"qu", "qiu"}, {"que", "qiue"}, {"quan", "qiuan"}, {"qun", "qiun"},
};
// Further ways to type a syllable: v for ü, and f for x.
constexpr Respelling kTypedOnly[] = {
    {"yv", "iu"}, {"yve", "iue"}, {"yvan", "iuan"}, {"yvn", "iun"}, {"xv", "fiu"},
    {"xve", "fiue"}, {"xvan", "fiuan"}, {"xvn", "fiun"}, {"fiu", "fiou"}, {"fv", "fiu"},
    {"jv", "jiu"}, {"jve", "jiue"}, {"jvan", "jiuan"}, {"jvn", "jiun"}, {"qv", "qiu"},
    {"qve", "qiue"}, {"qvan", "qiuan"}, {"qvn", "qiun"}, {"lv", "liu"}, {"lve", "liue"},
    {"lue", "liue"}, {"nv", "niu"}, {"nve", "niue"}, {"nue", "niue"},
};
constexpr Respelling kShownOnly[] = {
    {"lü", "liu"}, {"lüe", "liue"}, {"nü", "niu"}, {"nüe", "niue"},
};
// clang-format on

constexpr std::string_view kStandardSyllables =
    "a o e ai ei ao ou an en ang eng er yi ya ye yao you yan yin yang ying yong yo yu yue yuan "
    "yun yv yve yvan yvn wu wa wo wai wei wan wen wang weng ba bo bai bei bao ban ben bang beng "
    "bi bie biao bian bin bing bu pa po pai pei pao pou pan pen pang peng pi pie piao pian pin "
    "ping pu ma mo me mai mei mao mou man men mang meng mi mie miao miu mian min ming mu fa fo "
    "fei fou fan fen fang feng fu da de dai dei dao dou dan den dang deng dong di die diao diu "
    "dian ding du duo dui duan dun ta te tai tei tao tou tan tang teng tong ti tie tiao tian "
    "ting tu tuo tui tuan tun na ne nai nei nao nou nan nen nang neng nong ni nie niao niu nian "
    "nin niang ning nu nuo nuan nun nv nve nue la lo le lai lei lao lou lan lang leng long li "
    "lia lie liao liu lian lin liang ling lu luo luan lun lv lve lue ga ge gai gei gao gou gan "
    "gen gang geng gong gu gua guo guai gui guan gun guang ka ke kai kei kao kou kan ken kang "
    "keng kong ku kua kuo kuai kui kuan kun kuang ha he hai hei hao hou han hen hang heng hong "
    "hu hua huo huai hui huan hun huang ji jia jie jiao jiu jian jin jiang jing jiong ju jue "
    "juan jun jv jve jvan jvn qi qia qie qiao qiu qian qin qiang qing qiong qu que quan qun qv "
    "qve qvan qvn xi xia xie xiao xiu xian xin xiang xing xiong xu xue xuan xun xv xve xvan xvn "
    "zhi zha zhe zhai zhei zhao zhou zhan zhen zhang zheng zhong zhu zhua zhuo zhuai zhui zhuan "
    "zhun zhuang chi cha che chai chao chou chan chen chang cheng chong chu chua chuo chuai "
    "chui chuan chun chuang shi sha she shai shei shao shou shan shen shang sheng shu shua shuo "
    "shuai shui shuan shun shuang ri re rao rou ran ren rang reng rong ru rua ruo rui ruan run "
    "zi za ze zai zei zao zou zan zen zang zeng zong zu zuo zui zuan zun ci ca ce cai cao cou "
    "can cen cang ceng cong cu cuo cui cuan cun si sa se sai sao sou san sen sang seng song su "
    "suo sui suan sun";
constexpr std::string_view kMedialSyllables =
    "i ia ie iao iou ian in iang ing iong io iu iue iuan iun u ua uo uai uei uan uen uang ueng";
constexpr std::string_view kFSyllables =
    "fi fia fie fiao fiou fian fin fiang fing fiong fiu fiue fiuan fiun fv";

enum class SyllableKind { None, Standard, Medial, FForX };

struct Spelling {
    SyllableKind kind = SyllableKind::None;
    std::string_view decomposed;  // Each is empty where it is the text itself.
    std::string_view standard;
};

std::unordered_map<std::string_view, Spelling> buildSpellings() {
    std::unordered_map<std::string_view, Spelling> table;
    for (const auto text : standardSyllables()) table[text].kind = SyllableKind::Standard;
    for (const auto text : splitBySpaces(kMedialSyllables)) table[text].kind = SyllableKind::Medial;
    for (const auto text : splitBySpaces(kFSyllables)) table[text].kind = SyllableKind::FForX;
    for (const auto& [standard, decomposed] : kBothWays) {
        table[standard].decomposed = decomposed;
        table[decomposed].standard = standard;
    }
    for (const auto& [standard, decomposed] : kTypedOnly) table[standard].decomposed = decomposed;
    for (const auto& [standard, decomposed] : kShownOnly) table[decomposed].standard = standard;
    return table;
}

Spelling spellingOf(std::string_view text) {
    static const auto table = buildSpellings();
    if (text.size() > kMaxSyllableLength) return {};
    const auto found = table.find(text);
    return found == table.end() ? Spelling{} : found->second;
}

std::string respell(std::string_view syllable, std::string_view Spelling::*form) {
    std::string lowered = lowerAscii(syllable);
    const std::string_view respelled = spellingOf(lowered).*form;
    if (!respelled.empty()) lowered = respelled;
    return lowered;
}

// In a syllable that writes ü as v.
std::size_t markedVowelPosition(std::string_view syllable) {
    std::size_t position = syllable.find_first_of("ae");
    if (position == std::string_view::npos) position = syllable.find("ou");
    if (position == std::string_view::npos) position = syllable.find_last_of("iouv");
    return position;
}

void appendToneMarked(std::string& text, std::string syllable, int tone) {
    constexpr std::string_view kUmlaut = "ü";
    constexpr std::string_view kVowels = "aeiouv";
    constexpr std::string_view kMarked[][5] = {
        {"a", "ā", "á", "ǎ", "à"}, {"e", "ē", "é", "ě", "è"}, {"i", "ī", "í", "ǐ", "ì"},
        {"o", "ō", "ó", "ǒ", "ò"}, {"u", "ū", "ú", "ǔ", "ù"}, {"ü", "ǖ", "ǘ", "ǚ", "ǜ"}};
    for (std::size_t at; (at = syllable.find(kUmlaut)) != std::string::npos;) {
        syllable.replace(at, kUmlaut.size(), "v");
    }
    const std::size_t marked = markedVowelPosition(syllable);
    for (std::size_t i = 0; i < syllable.size(); ++i) {
        const std::size_t vowel = kVowels.find(syllable[i]);
        if (vowel == std::string_view::npos) {
            text += syllable[i];
        } else {
            text += kMarked[vowel][i == marked ? tone : 0];
        }
    }
}

}  // namespace

std::string toDecomposedSpelling(std::string_view syllable) {
    return respell(syllable, &Spelling::decomposed);
}

std::string toStandardSpelling(std::string_view syllable) {
    return respell(syllable, &Spelling::standard);
}

std::span<const std::string_view> standardSyllables() {
    static const std::vector<std::string_view> syllables = splitBySpaces(kStandardSyllables);
    return syllables;
}

bool isValidSyllable(std::string_view text) {
    const SyllableKind kind = spellingOf(text).kind;
    return kind == SyllableKind::Standard || kind == SyllableKind::Medial;
}

bool isDecomposedSyllable(std::string_view text) {
    return isValidSyllable(text) || toStandardSpelling(text) != text;
}

bool isValidSyllableExt(std::string_view text, bool medial) {
    const SyllableKind kind = spellingOf(text).kind;
    return kind == SyllableKind::Standard || (medial && kind != SyllableKind::None);
}

std::string withoutToneKeys(std::string_view keys) {
    return withoutChars(lowerAscii(keys), "vwxy");
}

std::string toToneMarkedPinyin(std::string_view numbered) {
    std::string text;
    for (std::string_view rest : splitBySpaces(numbered)) {
        while (!rest.empty()) {
            const std::string_view letters = rest.substr(0, rest.find_first_of(kSyllableEndDigits));
            const std::string_view code = rest.substr(0, letters.size() + 1);
            if (!text.empty()) text += ' ';
            appendToneMarked(text, toStandardSpelling(letters), lastTone(code));
            rest.remove_prefix(code.size());
        }
    }
    return text;
}

}  // namespace zavu
