#include <gtest/gtest.h>

#include "base/system.h"
#include "tests/scenarios/scenario.h"

// The DLL with the word list and the ready-made index that ship beside it. A 32-bit host maps them
// into an address space that is small beside the sums taken over them.
namespace zavu::host {
namespace {

TEST(ShippedWordList, SentencesComeOutAsTheyAreMeant) {
    const Path folder = environmentPath("ZAVU_SHIPPED_FOLDER");
    if (folder.empty()) GTEST_SKIP() << "ZAVU_SHIPPED_FOLDER names no installable folder";
    ASSERT_TRUE(fileExists(folder / "lanwxingy.idx")) << pathText(folder) << ": run scripts/build.";

    expectDocuments(
        {.dictionaryFolder = folder},
        {
            {"nihao<Space>", "你好"},
            {"woshizhongguoren<Space>", "我是中国人"},
            {"jintiantianqizhenhao<Space>", "今天天气真好"},
            {"mingtian<Space>xiawu<Space>sandian<Space>kaihui<Space>", "明天下午三点开会"},
            {"zhezuochengshiweiyuzhongguonanbu<Space>", "这座城市位于中国南部"},
            {"womenyiqiqukandianyingba<Space>", "我们一起去看电影吧"},
            {"zhongvguow<Space>renw<Space>", "中国人"},
            {"zhongguoren<Ctrl+2><Space>", "中国(zhongguo)人"},
            {"<Ctrl+;>m<Ctrl+1>", "吗(ma)"},
            {"<Ctrl+;>d<Space>", "de"},
            {"d<Ctrl+1>", "的(de)"},
            {"nimenhao21<Enter>nmh<Ctrl+1>", "你们好\n你们好(nǐmenhǎo)"},
            {"nimenhao21<Enter><Ctrl+Shift+/>nimenhao<Space>", "你们好\n你们好"},
        });
}

}  // namespace
}  // namespace zavu::host
