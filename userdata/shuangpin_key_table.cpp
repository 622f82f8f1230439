/*
 * Turns a Config into key assignments and passes them to the process-wide Shuangpin decoder,
 * together with the fuzzy pairs and the choice of scheme.
 */
#include "userdata/shuangpin_key_table.h"

#include <algorithm>

#include "lexicon/shuangpin_scheme.h"

namespace zavu {

ShuangpinKeyTable buildShuangpinKeyTable(const Config& config) {
    // Static because the returned table holds views into it, which would dangle if the array ended
    // with the call.
    static constexpr auto kLayout56 = Config::layout56Finals();

    ShuangpinKeyTable table{.zhKeyB = config.zh_key,
                            .chKeyB = config.ch_key,
                            .shKeyB = config.sh_key,
                            .useHB = config.b_use_h,
                            .zhKeyC = config.c_zh_key,
                            .chKeyC = config.c_ch_key,
                            .shKeyC = config.c_sh_key,
                            .guideKeyC = config.c_guide_key,
                            .useHC = config.c_use_h};
    // A custom layout wins over the 56 layout, and only it brings semi-finals. With neither, the
    // finals stay empty and the built-in ones apply.
    if (!config.use_default_layout) {
        std::ranges::transform(config.finals, table.finals.begin(), &FinalsText::view);
        table.semiFinals = config.semi_finals.view();
    } else if (config.use_56_layout) {
        std::ranges::transform(kLayout56, table.finals.begin(), &FinalsText::view);
    }
    return table;
}

void applyDecoderSettings(const Config& config) {
    // fuzzy_all is the master switch: while it is off, no single pair takes effect.
    setShuangpinFuzzy(config.fuzzy_all && config.z_zh, config.fuzzy_all && config.c_ch,
                      config.fuzzy_all && config.s_sh);

    const ShuangpinKeyTable table = buildShuangpinKeyTable(config);
    const bool schemeC = config.shuangpin_scheme == ShuangpinScheme::C;
    setCustomFinals(table.finals);
    // The decoder is given one set of initial keys, so the scheme picks it here; any scheme but C
    // gets the B keys.
    if (schemeC) {
        setInitialKeys(table.zhKeyC, table.chKeyC, table.shKeyC);
    } else {
        setInitialKeys(table.zhKeyB, table.chKeyB, table.shKeyB);
    }
    setSchemeB(config.shuangpin_scheme == ShuangpinScheme::B);
    setSchemeC(schemeC);
    setUseHB(table.useHB);
    setGuideKey(table.guideKeyC);
    setUseHC(table.useHC);
    setSemiFinals(table.semiFinals);
}

}  // namespace zavu
