/*
 * Turns the input bytes into settings and a short run of keys, and types them into an engine that
 * has a small dictionary and a few user words. The engine is built once and kept, so each input
 * sets its settings anew and typeAndRead starts the typing over. Nothing is compared; a run fails
 * only by crashing or by a failed check.
 */
#include <bitset>

#include "tests/fuzz/typing.h"
#include "tests/support/fixture_dict.h"

namespace zavu {
namespace {

// A few words of every kind that some rule looks for.
constexpr std::string_view kWords = R"(
    你 ni3 200 r
    好 hao3 150 a
    好 hao3a 20 a a
    的 de 300 u
    的 de 300 u 5
    得 de 200 u
    是 shi4 250 v
    四 si4 90 m
    个 ge4 150 q
    和 he2 150 c
    老 lao3 90 h
    王 uang2 90 r1
    明 ming2 60 r2
    头 tou2 60 k
    啊 a 90 u
    西 fi1 80 f
    安 an1 80 r3
    先 fian1 120 d
    花儿 hua1r 40 n r
    西安 fi1-an1 90 ns
    你好 ni3-hao3 150 v
    老师 lao3-shi1 120 nc
    四个 si4-ge4 60 m
    你好啊 ni3-hao3-a 50 v
    你是你是你是你是 ni3-shi4-ni3-shi4-ni3-shi4-ni3-shi4 30 n
)";

constexpr std::string_view kKeys = "abcdefghijklmnopqrstuvwxyz;'-/,.+*0129ANVX\b";
constexpr std::size_t kMaxKeys = 48;

// The words are loaded on the first call only, and later inputs share the same state.
InputState& engine() {
    static InputState state;
    if (!state.dicts.engineLoaded) {
        state.dicts.loadMainDict(scratchFolder().write("lanwxingy.dic", fixtureDict(kWords)));
        state.dicts.userDict.learn("ni3hao3", "你好", 150);
        state.dicts.userCreated.learn("ni3shi4si4", "你是四", kUserWordBaseFrequency);
        state.dicts.userCreated.learn("haode", "好的", kUserWordBaseFrequency);
    }
    return state;
}

Config settingsOf(std::bitset<8> input, std::bitset<8> lists) {
    constexpr ShuangpinScheme kSchemes[] = {ShuangpinScheme::A, ShuangpinScheme::B,
                                            ShuangpinScheme::C};
    // The sum of two bits is 0, 1 or 2, so it stays inside the three schemes; the middle one comes
    // up for two of the four combinations.
    return {.mode = input[0] ? InputMode::Shuangpin : InputMode::Quanpin,
            .shuangpin_scheme = kSchemes[input[1] + input[2]],
            .c_use_h = input[3],
            .use_56_layout = input[4],
            .tone_enabled = input[5],
            .tone_stroke = input[6],
            .pos_enabled = input[7],
            .long_words = lists[0],
            .shuangpin_long_words = lists[1],
            .tone_bucket = lists[2],
            .fuzzy_all = lists[3],
            .sylsep = lists[4],
            .JianvRongw = lists[5]};
}

}  // namespace

// Two bytes of settings, then the keys.
void fuzzOne(std::string_view bytes) {
    // Without this, substr(2) would throw on an input of one byte or none.
    if (bytes.size() < 2) return;
    useSettings(engine(), settingsOf(static_cast<unsigned char>(bytes[0]),
                                     static_cast<unsigned char>(bytes[1])));
    std::string keys(bytes.substr(2, kMaxKeys));
    for (char& key : keys) {
        // Bytes that are keys stay as they are. Others are folded onto the table: '!' is 33, which
        // picks '*'.
        if (!isOneOf(key, kKeys)) key = kKeys[static_cast<unsigned char>(key) % kKeys.size()];
    }
    typeAndRead(engine(), keys);
}

}  // namespace zavu
