/*
 * Clicks through the settings editor and compares two things after each change: the config in
 * memory, which the editor works on directly, and the file as saved() reads it back. The fixture's
 * set() finds controls by their label on the current page, so a test switches to the right page
 * first. Besides plain saving, the tests cover values that depend on each other, key layouts,
 * merging with changes from another writer, and saves that fail.
 */
#include <filesystem>

#include "tests/settings/settings_fixture.h"
#include "tests/settings/settings_targets.h"
#include "tests/support/held_lock.h"
#include "ui/settings/shuangpin_keys.h"
#include "userdata/config_file.h"
#include "userdata/paths.h"

namespace zavu {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class SettingsEditorTest : public SettingsFixture {
protected:
    // Reads the file into a fresh Config, so that nothing the editor holds in memory can hide a
    // value that was not written.
    static Config saved() {
        Config onDisk;
        loadConfig(onDisk, configPath());
        return onDisk;
    }
    void clickKey(char key) { click(targetOfKey(view().layout, key)); }
};

// Catches an item that shares its field with another, or whose option the file cannot hold.
TEST_F(SettingsEditorTest, EveryControlKeepsItsOwnValueInTheFile) {
    config.shuangpin_scheme = ShuangpinScheme::C;
    for (int page = 0; page <= static_cast<int>(SettingsPage::UserWords); ++page) {
        editor.switchPage(SettingsPage{page});
        // The loop runs over a copy of the items, because the clicks inside it go to the editor
        // that owns the originals.
        for (const SettingsItem& item : SettingsItems(view().items)) {
            SCOPED_TRACE(item.label);
            for (int option = 0; option < item.optionCount(); ++option) {
                set(item.label, item.options[option].text);
                // The item was copied before the click, so optionIndex() has to look at the live
                // config and not at a remembered choice.
                EXPECT_EQ(item.optionIndex(), option);
                EXPECT_EQ(saved(), config);
            }
            // What is left are items with a switch: the toggles, and those with a shorthand, for
            // which set() without an option clicks the shorthand.
            if (item.kind != ItemKind::Toggle && !item.shorthand) continue;
            const Config before = config;
            set(item.label);
            EXPECT_NE(config, before);
            EXPECT_EQ(saved(), config);
        }
    }
}

// An odd value must neither be shown as some option nor be replaced when an unrelated switch is
// saved. Both 7 and Legacy2 come back from the file unchanged.
TEST_F(SettingsEditorTest, ValueOutsideTheOptionsShowsNoChoiceAndSurvives) {
    config.shuangpin_scheme = ShuangpinScheme::Legacy2;
    config.freq_mode = 7;
    editor.switchPage(SettingsPage::General);
    EXPECT_EQ(view().items[1].optionIndex(), std::nullopt);
    set("笔画辅助");
    EXPECT_EQ(saved().shuangpin_scheme, ShuangpinScheme::Legacy2);
    EXPECT_EQ(saved().freq_mode, 7);
}

TEST_F(SettingsEditorTest, VerticalListsExcludeEachOtherAndFollowTheMode) {
    // The pair is (shuangpin_long_words, long_words). Picking 3 gives (3, 0), and changing to 双拼
    // gives (0, 9), so at most one of the two is on.
    const auto lists = [&] { return std::pair(config.shuangpin_long_words, config.long_words); };
    config.vpanel_pin = 1;
    editor.switchPage(SettingsPage::Display);
    set("竖排 · 显示长词", "3 条");
    EXPECT_EQ(lists(), std::pair(3, 0));
    EXPECT_EQ(config.vpanel_pin, -1);

    editor.switchPage(SettingsPage::General);
    set("输入模式", "双拼");
    EXPECT_EQ(lists(), std::pair(0, 9));
    // Cleared by hand to show that going back to 全拼 turns neither list on again, neither the 9 nor
    // the earlier 3.
    config.long_words = 0;
    set("输入模式", "全拼");
    EXPECT_EQ(lists(), std::pair(0, 0));
}

TEST_F(SettingsEditorTest, ClickBesideAnOpenListOnlyClosesIt) {
    editor.switchPage(SettingsPage::General);
    // Opens the list. The next click lands on a switch, yet it is used up by closing the list, so
    // the switch keeps its state.
    click(view().layout.items[1].control);
    set("智能组词");
    EXPECT_FALSE(view().openDropdown);
    // With the list closed, this click reaches the label itself, which does nothing.
    click(view().layout.items[2].label);
    EXPECT_EQ(config, Config());
}

TEST_F(SettingsEditorTest, SliderFollowsTheMouseAndIsSavedOnRelease) {
    editor.switchPage(SettingsPage::Appearance);
    const RECT slider = view().layout.items[2].control;
    editor.press({slider.left + 84, slider.top}, user);
    EXPECT_EQ(config.opacity, 55);
    // Dragging far past the left end stops at 10. The file still says 100 at this point, as moving
    // changes only the config in memory.
    editor.move({0, 0}, true);
    EXPECT_EQ(saved().opacity, 100);
    editor.release(user);
    EXPECT_EQ(saved().opacity, 10);
}

TEST_F(SettingsEditorTest, TakenInitialKeyIsExchanged) {
    editor.switchPage(SettingsPage::Shuangpin);
    set("双拼方案", "岚杏双拼 (C)");
    set("zh 声母键 (C 方案)", "o");
    set("sh 声母键 (C 方案)", "(空)");
    set("ch 声母键 (C 方案)", "(空)");
    // The tie lists zh, ch, sh and then the guide key. With zh on o, the guide key is on v, so no
    // letter serves twice. The empty choice is stored as 0 and may be shared, as ch and sh do
    // here.
    EXPECT_THAT(std::tie(config.c_zh_key, config.c_ch_key, config.c_sh_key, config.c_guide_key),
                FieldsAre('o', 0, 0, 'v'));
    EXPECT_THAT(keyLegend(config, 'v'), FieldsAre("V", "○", "一声", testing::_));
}

TEST_F(SettingsEditorTest, EditingAKeyLeadsToTheCustomLayout) {
    config.shuangpin_scheme = ShuangpinScheme::B;
    editor.switchPage(SettingsPage::Shuangpin);
    clickKey('h');
    EXPECT_THAT(user.told, ElementsAre("B 方案下 H 键用作零声母识别符，不能再设韵母。"));
    // Even the click that was refused leaves the file with the default layout switched off.
    EXPECT_FALSE(saved().use_default_layout);

    // user.types is still empty, so the dialog is confirmed with exactly what it offered, and no
    // finals of the key's own are stored.
    clickKey('q');
    EXPECT_EQ(saved().finals, Config().finals) << "an unchanged key keeps following the scheme";

    user.types = {" Ang，iü\t v;e 啊 "};
    clickKey(';');
    EXPECT_THAT(user.offered, ElementsAre("ing"));
    // Capitals are lowered, ü is stored as v, and the character that is no letter of a final is
    // dropped. The legend below turns a lone v back into ü but leaves ve alone.
    EXPECT_EQ(saved().semi_finals.view(), "ang i v ve");
    EXPECT_EQ(keyLegend(config, ';').finals, "ang i ü ve");

    user.types = {"uang iang uan ian ong iong"};
    clickKey(';');
    // Five finals with their spaces take 21 characters; the sixth would make it 26 and is left out
    // whole.
    EXPECT_EQ(saved().semi_finals.view(), "uang iang uan ian ong") << "no final is cut short";

    // An empty answer removes the key's own finals, so the legend shows the "ing" that the dialog
    // offered at first.
    user.types = {""};
    clickKey(';');
    EXPECT_EQ(keyLegend(config, ';').finals, "ing");
}

TEST_F(SettingsEditorTest, SavesOnlyItsOwnChangesOverThoseOfAnotherApplication) {
    ASSERT_TRUE(saveConfig(config, configPath()));
    editor.switchPage(SettingsPage::General);
    Config expected = config;
    // Applies one change both to the file and to expected, which therefore grows into the merged
    // result of both writers. The editor is not told about it.
    const auto otherApplication = [&](auto change) {
        Config other = saved();
        change(other);
        change(expected);
        ASSERT_TRUE(saveConfig(other, configPath()));
    };

    otherApplication([](Config& other) {
        other.english = true;
        other.punctuation_chinese = false;
        other.theme = Theme::Dark;
    });
    set("智能组词");
    expected.smart_phrase = !expected.smart_phrase;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(config, expected) << "the window shows what it saved";

    // Now over a version that the window saved itself.
    otherApplication([](Config& other) { other.english = false; });
    set("笔画辅助");
    expected.tone_stroke = !expected.tone_stroke;
    EXPECT_EQ(saved(), expected);
}

TEST_F(SettingsEditorTest, AChangeThatCannotBeSavedIsToldAndTakenBack) {
    ASSERT_TRUE(saveConfig(config, configPath()));
    editor.switchPage(SettingsPage::General);
    const std::string failure = "保存失败: 无法写入 config.json, 设置未更改。";
    {
        const HeldLock held(configPath());
        set("智能组词");
        EXPECT_THAT(user.told, ElementsAre(failure));
        EXPECT_EQ(config, Config()) << "the window shows what is in effect";
        // This direct save goes through although the lock is still held; it is the editor's own
        // save that the lock stops.
        ASSERT_TRUE(saveConfig({.english = true}, configPath()));
    }
    // It is not saved with the next change either.
    set("笔画辅助");
    // smart_phrase stays at its default here: the change that failed must not be written along
    // with the next one.
    Config expected{.english = true};
    expected.tone_stroke = !expected.tone_stroke;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(config, expected);

    // A folder where the file should be; a slider goes back to where it stood.
    user.told.clear();
    std::filesystem::remove(configPath());
    ASSERT_TRUE(createFolder(configPath()));
    set("输入模式", "双拼");
    EXPECT_EQ(config.mode, InputMode::Quanpin);
    editor.switchPage(SettingsPage::Appearance);
    const RECT slider = view().layout.items[2].control;
    // The press has already moved the opacity to 55 when the release fails to save it, so the
    // editor has to restore the 100.
    editor.press({slider.left + 84, slider.top}, user);
    editor.release(user);
    EXPECT_EQ(config.opacity, 100);
    EXPECT_THAT(user.told, ElementsAre(failure, failure));
}

TEST_F(SettingsEditorTest, SettingsPagesSayWhereAnUnreadableFileWasKept) {
    // The length is given because a plain literal would end at its first zero byte.
    const std::string_view unreadable = {"\xFF\xFE\0\0{\0\0\0", 8};
    ASSERT_TRUE(createFolder(configPath().parent_path()));
    ASSERT_TRUE(replaceFile(configPath(), unreadable));
    Config loaded;
    // The load has moved the file aside, hence Missing. It fills a separate Config, so the editor
    // is not handed the outcome.
    ASSERT_EQ(loadConfig(loaded, configPath()), ReadStatus::Missing);
    const Path kept = keptAsideName(configPath(), kUnreadableMark);
    for (const SettingsPage page : {SettingsPage::General, SettingsPage::Display}) {
        editor.switchPage(page);
        EXPECT_EQ(view().notice,
                  "原文件无法读取, 已原样保留为 " + pathText(kept.filename()) + "。");
    }
    editor.switchPage(SettingsPage::About);
    EXPECT_EQ(view().notice, "");
}

}  // namespace
}  // namespace zavu
