#include "ui/menu/main_menu.h"

#include <vector>

#include "ui/menu/popup_menu.h"

namespace zavu {
namespace {

MenuItem command(MenuCommand id, std::string text, bool checked = false) {
    return {std::move(text), static_cast<UINT>(id), checked};
}

std::vector<MenuItem> buildMainMenu(const MainMenuState& state) {
    using enum MenuCommand;
    const auto annotation = [&](MenuCommand id, const char* text) {
        return command(id, text, state.annotation == id);
    };
    const MenuItem separator{.kind = MenuItem::Kind::Separator};
    const bool shuangpin = state.inputMode == InputMode::Shuangpin;
    return {
        {.text = "岚杏拼音输入法", .kind = MenuItem::Kind::Title},
        separator,
        command(Quanpin, "岚杏全拼", !shuangpin),
        command(Shuangpin, "岚杏双拼", shuangpin),
        separator,
        command(PinyinInput, "拼音输入", state.pinyinInput),
        annotation(AnnotateCharacters, "字上注音"),
        annotation(AnnotateWords, "词上注音"),
        annotation(AnnotateInline, "右侧注音"),
        separator,
        command(SoftKeyboard, "软键盘"),
        command(TextBoard, "粘贴板"),
        separator,
        separator,
        command(Dictionaries, state.pendingCleanup > 0
                                  ? formatText("词典管理 (%d条待清理)", state.pendingCleanup)
                                  : "词典管理"),
        command(Settings, "更多设置…"),
        command(Help, "帮助"),
        command(StatusBar, "状态条", g_config.status_bar),
        separator,
    };
}

}  // namespace

std::optional<MenuCommand> showMainMenu(const MainMenuState& state, POINT screenPoint) {
    const std::optional<UINT> id = showPopupMenu(buildMainMenu(state), screenPoint);
    if (!id) return std::nullopt;
    return static_cast<MenuCommand>(*id);
}

}  // namespace zavu
