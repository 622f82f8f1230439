/*
 * Works the settings window with mouse and keys, then checks that a change has reached the user
 * files and what is typed next. SettingsUser opens the window from the main menu and computes its
 * click targets from the page layout and the saved configuration. Modal boxes are handled by
 * Answers, which have to be arranged before the click that opens the first box. Failure tests hold
 * a file open or supply unreadable bytes, and expect a message and intact data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system.h"
#include "base/text.h"
#include "tests/scenarios/resource_use.h"
#include "tests/scenarios/tool_windows.h"
#include "tests/settings/settings_targets.h"
#include "ui/settings/page_items.h"
#include "ui/toolkit/process.h"
#include "ui/toolkit/screen.h"

namespace zavu::host {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr wchar_t kSettingsClass[] = L"ZAVUModernSettingsWnd";
constexpr wchar_t kDictionaryCaption[] = L"ZAVU 词典";

// What the user does in one of the modal windows that a click opens, known by its title.
struct Answer {
    const wchar_t* title;
    std::function<void(HWND)> act;
};

// The point lies just inside the button's top left corner, in the button's own coordinates.
Answer pressing(int button, const wchar_t* title = kDictionaryCaption) {
    return {title, [button](HWND box) { queueClick(GetDlgItem(box, button), {8, 8}); }};
}

// The dialog's fields have the ids 100, 101 and so on, in the order given here; fields beyond the
// list keep what they show. The click that confirms is aimed from the bottom right corner of the
// dialog.
Answer filling(const wchar_t* title, std::vector<std::wstring> fields) {
    return {title, [fields](HWND dialog) {
                for (int i = 0; i < std::ssize(fields); ++i) {
                    SetDlgItemTextW(dialog, 100 + i, fields[i].c_str());
                }
                const RECT client = clientRect(dialog);
                queueClick(dialog, {client.right - 70, client.bottom - 35});
            }};
}

// The file dialog has the keyboard focus in its name field when it appears, so the path goes there
// and Enter accepts it.
Answer choosing(const Path& file) {
    return {L"Open", [file](HWND) {
                SetWindowTextW(GetFocus(), file.c_str());
                queueKeys("<Enter>");
            }};
}

// Waits for the first answer's window to become visible, acts on it, and then waits for the next,
// so answers are listed in the order in which their boxes appear. The callbacks copy the span but
// not the answers, which must stay alive until the last box has been dealt with.
void answerInTurn(std::span<const Answer> answers) {
    if (answers.empty()) return;
    const auto window = [answers] { return FindWindowW(nullptr, answers.front().title); };
    once([window] { return IsWindowVisible(window()); },
         [=] {
             answers.front().act(window());
             answerInTurn(answers.subspan(1));
         });
}

// Works the window with the mouse, aiming where the layout says that things are.
class SettingsUser {
public:
    SettingsUser(Scenario& scenario, SettingsPage page) : m_scenario(scenario) {
        chooseFromMainMenu(MenuCommand::Settings);
        m_window = findWindow(kSettingsClass);
        turnTo(page);
    }

    HWND window() const { return m_window; }

    void turnTo(SettingsPage page) {
        m_page = page;
        press(frame().sidebarRow(page));
    }
    // An empty option suits a row that is simply switched. The targets are computed once, before
    // the first press, so a press doesn't shift those still to come.
    void set(std::string_view label, std::string_view option = {}) {
        for (const RECT& target : targetsOf(items(), layout(), label, option)) press(target);
    }
    void editKey(char key, const Answer& answer) { press(targetOfKey(layout(), key), {answer}); }
    void selectRow(int row) { press(layout().list.visibleRow(row)); }
    void command(int button, const std::vector<Answer>& answers) {
        // Two quick clicks on one spot would be a double click, which does nothing.
        press(frame().subtitle());
        press(frame().toolbarButton(button), answers);
    }
    void close() { press(frame().captionButton(CaptionButton::Close)); }

    std::string type(std::string_view keys) {
        Editor& editor = m_scenario.host().editor();
        // Emptied first, so that the result holds what these keys produce and nothing from an
        // earlier call.
        editor.setText("");
        editor.takeFocus();
        const std::string document = m_scenario.type(keys);
        // Typing gave the editor the focus; the settings window has to be in front again before
        // the next click is aimed at it.
        SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m_window);
        settle();
        return document;
    }

    // Pages from UserWords to AuxDicts have a list, a test that relies on the order of the
    // enumerators. The row count matters for the scroll thumb, so a caller that drags it has to
    // pass the real number.
    SettingsLayout layout(int rowCount = 0) {
        const bool hasList = m_page >= SettingsPage::UserWords && m_page <= SettingsPage::AuxDicts;
        return layoutPage(frame(), m_page, items(),
                          hasList ? std::optional(ListShape{rowCount}) : std::nullopt);
    }

private:
    FrameLayout frame() const { return {clientRect(m_window), getWindowDpi(m_window)}; }
    SettingsItems items() {
        // Read from the file each time, since an earlier click may have changed which items the
        // page has and where they lie.
        m_config = m_scenario.savedConfig();
        return pageItems(m_page, m_config, {});
    }
    void press(const RECT& target, const std::vector<Answer>& answers = {}) {
        // Before the click, because the box it opens may hold the click up until it is answered.
        answerInTurn(answers);
        click(m_window, centreOf(target));
    }

    Scenario& m_scenario;
    HWND m_window = nullptr;
    SettingsPage m_page = SettingsPage::General;
    Config m_config;
};

// Positions on the toolbar, from 0. The user words page has its Delete button second, the other
// two list pages have theirs third, hence a constant of its own below.
enum FileCommand { kAdd, kEdit, kDelete, kImport };
constexpr int kDeleteWord = 1;

TEST(SettingsWindow, ChangesReachTheFileAndTheTyping) {
    // Each case types the keys before and after one click, and the expected text may appear only
    // afterwards. For sui, 谁 at 300 comes ahead of 岁 at 20 while s and sh count as alike;
    // switching that row off leaves 岁 in front.
    const struct {
        SettingsPage page;
        std::string_view label;
        std::string_view option;
        std::string_view keys;
        std::string_view document;
        Config config = {};
    } cases[] = {
        {SettingsPage::General, "输入模式", "双拼", "rnml<Space>", "人民"},
        {SettingsPage::Tones,
         "k（动词）",
         "",
         "nik<Space>",
         "逆",
         {.mode = InputMode::Shuangpin, .pos_k = false}},
        {SettingsPage::Fuzzy, "s / sh", "", "sui<Space>", "岁"},
        {SettingsPage::FunctionKeys, "/ 斜杠", "", "dz/", "北京"},
        {SettingsPage::Display, "候选词数", "9 条", "yi9", "九"},
    };
    // A fuzzy twin comes first only when it is far commoner than the word spelled as typed.
    Options options{.moreWords = "岁 sui4 20 n\n谁 shui2 300 r\n逆 ni4e 40 v e\n",
                    .userFiles = {{"user1.dic", "dz\t1\n北京\n"}}};
    int frequency = 100;
    // The frequencies run from 95 for 一 down to 55 for 九. That makes 九 the ninth candidate for yi,
    // within reach of the digit 9 once a page has nine.
    for (const std::string_view numeral : utf8Characters("一二三四五六七八九")) {
        options.moreWords += std::string(numeral) + formatText(" i1 %d m\n", frequency -= 5);
    }
    for (const auto& change : cases) {
        SCOPED_TRACE(change.label);
        options.config = change.config;
        Scenario scenario(options);
        SettingsUser user(scenario, change.page);
        // The two Escs clear any input that the keys leave behind, so that it can't run into the
        // second attempt.
        EXPECT_NE(user.type(std::string(change.keys) + "<Esc><Esc>"), change.document);
        const Config before = scenario.savedConfig();
        user.set(change.label, change.option);
        EXPECT_FALSE(scenario.savedConfig() == before);
        EXPECT_EQ(user.type(change.keys), change.document);
        user.close();
    }
}

COLORREF backgroundOf(HWND window) {
    // Has a pending repaint done now; otherwise the pixel could still show the old theme.
    UpdateWindow(window);
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, clientRect(window).right / 2, 3);
    ReleaseDC(window, dc);
    return colour;
}

TEST(SettingsWindow, ThemeReachesItselfAndTheStatusBar) {
    Scenario scenario;
    SettingsUser user(scenario, SettingsPage::Appearance);
    user.set("主题", "深色");
    EXPECT_EQ(scenario.savedConfig().theme, Theme::Dark);
    const COLORREF dark = getThemePalette(Theme::Dark).background;
    EXPECT_EQ(backgroundOf(user.window()), dark);
    EXPECT_EQ(backgroundOf(findWindow(kStatusBarClass)), dark);
    user.close();
}

TEST(SettingsWindow, MovedShuangpinKeysTypeAtOnce) {
    Scenario scenario({.config = {.mode = InputMode::Shuangpin}});
    SettingsUser user(scenario, SettingsPage::Shuangpin);
    user.set("双拼方案", "岚杏双拼 (C)");
    EXPECT_EQ(user.type("vjgo<Space>"), "中国");
    // Giving zh the key u leaves v to sh: vjgo typed 中国 before, ujgo types it now, and vm gives 山.
    user.set("zh 声母键 (C 方案)", "u");
    EXPECT_EQ(user.type("ujgo<Space>vm<Space>"), "中国山");
    // With ao put on q as well, hq spells hao.
    user.editKey('q', filling(L"编辑韵母键位 — Q 键", {L"ou, ao"}));
    EXPECT_EQ(user.type("nihq<Space>"), "你好");
    user.close();
}

TEST(SettingsWindow, EditedDictionariesAreFoundByTyping) {
    const struct {
        SettingsPage page;
        const char* file;
        std::string recognitionKey;
        Answer added;
        Answer edited;
        std::string_view imported;
    } cases[] = {
        {SettingsPage::CustomPhrases, "user1.dic", "/", filling(L"添加自定义词条", {L"abc", L"甲"}),
         filling(L"编辑自定义词条", {L"abc", L"乙"}), "word\t0\n丙\n"},
        {SettingsPage::AuxDicts, "en.txt", "'", filling(L"添加辅助词条", {L"abc", L"", L"甲"}),
         filling(L"编辑辅助词条", {L"abc", L"", L"乙"}), "word\t丙\n"},
    };
    for (const auto& dict : cases) {
        SCOPED_TRACE(dict.file);
        Scenario scenario({.userFiles = {{"码表.txt", std::string(dict.imported)}}});
        SettingsUser user(scenario, dict.page);
        // The recognition key after the code asks for this dictionary. Space commits what was
        // found, and Esc clears the input if nothing was.
        const auto lookUp = [&](const char* code) {
            return user.type(code + dict.recognitionKey + "<Space><Esc>");
        };

        user.command(kAdd, {dict.added});
        EXPECT_EQ(lookUp("abc"), "甲");
        user.command(kEdit, {dict.edited});
        EXPECT_EQ(lookUp("abc"), "乙");
        // Three windows follow one another: the file dialog, the question whether to import, and
        // the notice of the result under a title of its own.
        user.command(kImport, {choosing(scenario.userPath("码表.txt")), pressing(IDYES),
                               pressing(IDOK, L"导入完成")});
        EXPECT_EQ(lookUp("word"), "丙");
        // Delete takes the abc entry, not the one just imported, so 乙 must be gone from the file
        // while 丙 is still there.
        user.command(kDelete, {pressing(IDYES)});
        EXPECT_NE(lookUp("abc"), "乙");
        EXPECT_THAT(scenario.userFile(dict.file),
                    testing::AllOf(HasSubstr("丙"), Not(HasSubstr("乙"))));
        user.close();
    }
}

// As Notepad saves it as "Unicode".
std::string wideFile(std::string_view text) {
    return encodeText(text, TextEncoding::Utf16LittleEndian);
}

TEST(SettingsWindow, AUtf16PhraseFileIsUsedAndAddedToInItsOwnEncoding) {
    Scenario scenario({.userFiles = {{"user1.dic", wideFile("// 我的短语\r\nbq\t5\r\n不客气\r\n\r\n"
                                                            "\r\nsy\t2\r\n上午好\r\n")}}});
    SettingsUser user(scenario, SettingsPage::CustomPhrases);
    EXPECT_EQ(user.type("bq/<Space>"), "不客气");
    // Using the phrase raises its count from 5 to 6. The comparison covers the whole file, so the
    // encoding, the comment line, the blank lines and the other phrase must come through
    // unchanged.
    EXPECT_EQ(scenario.userFile("user1.dic"),
              wideFile("// 我的短语\r\nbq\t6\r\n不客气\r\n\r\n\r\nsy\t2\r\n上午好\r\n"));

    user.command(kAdd, {filling(L"添加自定义词条", {L"xx", L"谢谢", L"1"})});
    EXPECT_EQ(user.type("xx/<Space>"), "谢谢");
    EXPECT_EQ(user.type("sy/<Space>"), "上午好");
    // The new phrase was added with 1 and used once, which makes 2; sy went from 2 to 3 in the
    // same way.
    EXPECT_EQ(scenario.userFile("user1.dic"),
              wideFile("// 我的短语\r\nbq\t6\r\n不客气\r\n\r\n\r\nsy\t3\r\n上午好\r\n"
                       "\r\n\r\nxx\t2\r\n谢谢\r\n"));
    user.close();
}

TEST(SettingsWindow, APhraseFileInAnEncodingItCannotReadIsExplainedAndKept) {
    const std::string legacyCodePage = "bq\t5\r\n\xB2\xBB\xBF\xCD\xC6\xF8\r\n";
    Scenario scenario({.userFiles = {{"user1.dic", legacyCodePage}}});
    SettingsUser user(scenario, SettingsPage::CustomPhrases);
    scenario.screenshot("custom-phrases-unknown-encoding");

    bool warned = false;
    const Answer warning = {kDictionaryCaption, [&](HWND) {
                                warned = true;
                                queueKeys("<Enter>");
                            }};
    // The dialog is filled in and confirmed as usual; the warning comes when the entry is to be
    // stored.
    user.command(kAdd, {filling(L"添加自定义词条", {L"xx", L"谢谢"}), warning});
    EXPECT_TRUE(warned);
    // Neither the phrase in the file nor the refused one can be typed. The file must keep its
    // bytes, since writing it back in another encoding would lose the user's text.
    EXPECT_EQ(user.type("bq/<Esc>xx/<Esc>"), "");
    EXPECT_EQ(scenario.userFile("user1.dic"), legacyCodePage);
    user.close();
}

TEST(SettingsWindow, AnAuxiliaryImportInTheLegacyCodePageIsRefusedAndStoresNothing) {
    Scenario scenario({.userFiles = {{"码表.txt",
                                      "apple\t\xC6\xBB\xB9\xFB\tp\xA8\xAAnggu\xA8\xAF\n"
                                      "banana\t\xCF\xE3\xBD\xB6\n"}}});
    SettingsUser user(scenario, SettingsPage::AuxDicts);
    // GetDlgItemTextW writes straight into this buffer, so it needs its full length beforehand.
    // The resize in the answer cuts it to the number of characters copied, without which the
    // comparison would include trailing nulls.
    std::wstring told(1000, L'\0');
    const Answer refusal = {
        kDictionaryCaption, [&](HWND box) {
            told.resize(GetDlgItemTextW(box, kMessageBoxText, told.data(), 1000));
            queueKeys("<Enter>");
        }};
    user.command(kImport, {choosing(scenario.userPath("码表.txt")), pressing(IDYES), refusal});
    EXPECT_EQ(toUtf8(told),
              "无法识别这个文件的编码, 请先用记事本将它另存为 UTF-8 或 Unicode 编码。");
    EXPECT_EQ(user.type("apple'<Space><Esc>"), "");
    EXPECT_THAT(scenario.userFile("en.txt"), Not(HasSubstr("apple")));
    user.close();
}

TEST(SettingsWindow, SaysWhereAFileThatCouldNotBeReadWasKept) {
    std::string cutShort = wideFile("shanma\t珊玛\t90\t100\r\n");
    // UTF-16 takes two bytes for a unit, so one byte less leaves the last unit incomplete. The "!"
    // appended to the other case's file makes its length odd in the same way.
    cutShort.pop_back();
    const struct {
        const char* file;
        std::string bytes;
        SettingsPage page;
        const char* picture;
    } cases[] = {
        {"user_created.txt", cutShort, SettingsPage::UserWords, "user-words-kept-aside"},
        {"config.json", wideFile(R"({"input":{"english":true}})") + "!", SettingsPage::General,
         "settings-config-kept-aside"},
    };
    for (const auto& unreadable : cases) {
        SCOPED_TRACE(unreadable.file);
        Scenario scenario({.userFiles = {{unreadable.file, unreadable.bytes}}});
        SettingsUser user(scenario, unreadable.page);
        scenario.screenshot(unreadable.picture);
        // The original bytes have to turn up under the set-aside name, so that the user can still
        // recover them.
        const Path kept = keptAsideName(scenario.userPath(unreadable.file), kUnreadableMark);
        EXPECT_EQ(readWholeFile(kept).bytes, unreadable.bytes);
        user.close();
    }
}

// Wine, unlike Windows, replaces a read-only file; another program's hold stops it on both.
TEST(SettingsWindow, AChangeThatCannotBeSavedIsToldAndWhatIsInEffectShown) {
    Scenario scenario;
    SettingsUser user(scenario, SettingsPage::General);
    const Path config = scenario.userPath("config.json");
    const std::string before = scenario.userFile("config.json");
    // Sharing for reading alone stops others from writing, replacing or deleting the file while
    // this handle is open, yet the test can still read it.
    KernelHandle held(CreateFileW(config.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr));

    std::wstring told(1000, L'\0');
    const Answer warning = {
        kDictionaryCaption, [&](HWND box) {
            told.resize(GetDlgItemTextW(box, kMessageBoxText, told.data(), 1000));
            scenario.screenshot("settings-save-failed");
            queueKeys("<Enter>");
        }};
    // set() takes no answers, so the warning is arranged by hand, as a span of one. The Answer is
    // a local variable that outlives the click.
    answerInTurn({&warning, 1});
    user.set("输入模式", "双拼");
    EXPECT_EQ(toUtf8(told), "保存失败: 无法写入 config.json, 设置未更改。");
    scenario.screenshot("settings-save-failed-after");
    EXPECT_EQ(user.type("nihao<Space>"), "你好") << "Quanpin is still in effect";
    EXPECT_EQ(scenario.userFile("config.json"), before);

    held.reset();
    // Not on the same spot at once, which would be a double click.
    user.turnTo(SettingsPage::General);
    // The same click works once the file is free, so the failed attempt has left nothing blocked.
    user.set("输入模式", "双拼");
    EXPECT_EQ(scenario.savedConfig().mode, InputMode::Shuangpin);
    user.close();
}

TEST(SettingsWindow, DeletingTheLastUserWordLastsOnceItCanBeSaved) {
    Scenario scenario({.userFiles = {{"user_created.txt", "shanma\t珊玛\t90\t100\n"}}});
    SettingsUser user(scenario, SettingsPage::UserWords);
    user.set("启用自动清理");
    EXPECT_TRUE(scenario.savedConfig().auto_clean);

    KernelHandle lock(CreateFileW(scenario.userPath("user_created.txt").c_str(), GENERIC_READ,
                                  FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    bool warned = false;
    const Answer warning = {kDictionaryCaption, [&](HWND) {
                                warned = true;
                                queueKeys("<Enter>");
                            }};
    // The question is answered first; the warning follows because the file is held and can't be
    // rewritten.
    user.command(kDeleteWord, {pressing(IDYES), warning});
    EXPECT_TRUE(warned);
    lock.reset();
    // The failed deletion must be undone in memory too, or the word would vanish from typing and
    // return at the next start.
    EXPECT_EQ(user.type("shanma<Space>"), "珊玛");

    user.command(kDeleteWord, {pressing(IDYES)});
    user.close();
    // Only a new start shows that the deletion lasted: the file is now empty, and the word must
    // not come back from anywhere else.
    scenario.restart();
    EXPECT_EQ(scenario.userFile("user_created.txt"), "");
    EXPECT_NE(scenario.type("shanma<Space>"), "珊玛");
}

TEST(SettingsWindow, LongListScrollsToItsEnd) {
    constexpr int kEntries = 50'000;
    std::string entries;
    for (int i = 0; i < kEntries; ++i) entries += formatText("w%d\t词\n", i);
    Scenario scenario({.userFiles = {{"en.txt", entries}}});
    SettingsUser user(scenario, SettingsPage::AuxDicts);

    const ListLayout list = user.layout(kEntries).list;
    // Pulled down by the height of the whole list, further than the thumb can go, so it surely
    // ends at the bottom.
    drag(user.window(), centreOf(list.thumb(0)), {0, heightOf(list.area)});
    turnWheel(user.window(), centreOf(list.area), 1);
    // The bottom row would be w49999, but the wheel has moved the list back up by one notch, three
    // rows, so this selects w49996. That is the entry the expected ending lacks.
    user.selectRow(list.visibleRows() - 1);
    user.command(kDelete, {pressing(IDYES)});
    EXPECT_THAT(scenario.userFile("en.txt"), testing::EndsWith("w49995\t\t词\t\t0\r\n"
                                                               "w49997\t\t词\t\t0\r\n"
                                                               "w49998\t\t词\t\t0\r\n"
                                                               "w49999\t\t词\t\t0\r\n"));
    user.close();
}

TEST(SettingsWindow, OutlivesTheTextServiceAndKeepsTheLibraryLoaded) {
    Scenario scenario;
    SettingsUser user(scenario, SettingsPage::UserWords);
    // The text service is released while the question is still open, so the answer is handled by a
    // window that has outlived it. The setting changed afterwards shows that the window still
    // works.
    const Answer releasing = {kDictionaryCaption, [&](HWND box) {
                                  scenario.host().releaseService();
                                  pressing(IDYES).act(box);
                              }};
    user.command(kDeleteWord, {releasing});
    user.set("启用自动清理");
    EXPECT_TRUE(scenario.savedConfig().auto_clean);

    // The open window alone must hold the library now, as unloading it would take away the code
    // that the window runs. Esc closes the window, and settle() lets that finish before the
    // library is asked again.
    EXPECT_FALSE(scenario.host().library().canUnload());
    queueKeys("<Esc>");
    settle();
    EXPECT_TRUE(scenario.host().library().canUnload());
}

TEST(SettingsWindow, OpensFromTheSystemsEntryAndLeaksNothing) {
    Scenario scenario;
    const auto configure =
        scenario.host().library().exported<BOOL WINAPI(HKL, HWND, DWORD, void*)>("ImeConfigure");
    const HWND owner = scenario.host().editor().frame();
    const auto openAndClose = [&] {
        configure(nullptr, owner, 0, nullptr);
        settle();
        const HWND window = findWindow(kSettingsClass);
        EXPECT_EQ(GetWindow(window, GW_OWNER), owner);
        SendMessageW(window, WM_CLOSE, 0, 0);
    };
    // One opening before the first measurement, so that what is set up once and kept isn't taken
    // for a leak.
    openAndClose();
    const ResourceUse before = measureResourceUse();
    for (int round = 0; round < 20; ++round) openAndClose();
    // Handles, windows and menus have no allowance, so any growth in them fails. One GDI object
    // lost per round would make 20, well over 8, and the heap may grow by about 13 KB a round.
    expectGrowthWithin({.gdiObjects = 8, .heapBytes = 256 * 1024}, before);
}

// Only for a developer to look at. For another dpi, give the Wine prefix another LogPixels first.
TEST(SettingsWindowPictures, EveryPageInBothThemesAtTheUsualAndTheSmallestSize) {
    if (environmentPath("ZAVU_SCREENSHOTS").empty()) GTEST_SKIP();
    // Else Windows would draw the window at 96 dpi and stretch it.
    SetProcessDPIAware();
    const struct {
        Theme theme;
        ShuangpinScheme scheme;
        const char* name;
    } looks[] = {{Theme::Light, ShuangpinScheme::B, "light"},
                 {Theme::Dark, ShuangpinScheme::C, "dark"}};
    for (const auto& look : looks) {
        Scenario scenario({.config = {.shuangpin_scheme = look.scheme, .theme = look.theme}});
        SettingsUser user(scenario, SettingsPage::General);
        const Dpi dpi = getWindowDpi(user.window());
        // The usual size comes first because the window isn't enlarged again within a look.
        for (const bool smallest : {false, true}) {
            if (smallest) {
                // The smallest size is given in unscaled units and converted to the window's dpi.
                SetWindowPos(user.window(), nullptr, 0, 0, dpi(720), dpi(520),
                             SWP_NOMOVE | SWP_NOZORDER);
                settle();
            }
            for (int page = 0; page < kSettingsPageCount; ++page) {
                user.turnTo(SettingsPage{page});
                // Gives names such as light-small-96-03, so pictures of different themes, sizes,
                // resolutions and pages don't overwrite each other.
                scenario.screenshot(formatText("%s-%s-%d-%02d", look.name,
                                               smallest ? "small" : "usual", dpi.value, page));
            }
        }
        user.close();
    }
}

}  // namespace
}  // namespace zavu::host
