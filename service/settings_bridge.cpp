#include "service/settings_bridge.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "service/configuration.h"
#include "service/dictionary_files.h"
#include "service/zavu_tip.h"
#include "ui/settings/settings.h"
#include "userdata/config_file.h"
#include "userdata/paths.h"

namespace zavu {
namespace {

struct ListedTip {
    ZAVUTip* tip;
    DWORD thread;
};

std::mutex g_tipsLock;
std::vector<ListedTip> g_tips;  // The one whose menu opened the settings last comes first.

std::vector<ZAVUTip*> tipsOfThisThread() {
    const std::scoped_lock lock(g_tipsLock);
    std::vector<ZAVUTip*> tips;
    for (const ListedTip& listed : g_tips) {
        if (listed.thread == GetCurrentThreadId()) tips.push_back(listed.tip);
    }
    return tips;
}

ZAVUTip* activeTip() {
    const std::vector<ZAVUTip*> tips = tipsOfThisThread();
    return tips.empty() ? nullptr : tips.front();
}

// The window lists what the file holds, so a removal that did not get there is taken back.
bool reachedFile(user_dict& dict) {
    if (!dict.hasUnsavedChanges()) return true;
    dict.revertToFile();
    return false;
}

class TipBridge final : public SettingsBridge {
public:
    void reloadActiveConfig() override {
        for (ZAVUTip* tip : tipsOfThisThread()) reloadConfig(*tip);
    }

    void reloadAuxDict(std::string_view stem) override {
        for (ZAVUTip* tip : tipsOfThisThread()) loadAuxDict(tip->state.dicts, stem);
    }

    int activeUserCreatedCount() const override {
        const ZAVUTip* tip = activeTip();
        return tip ? static_cast<int>(tip->state.dicts.userCreated.size()) : 0;
    }

    std::vector<std::string> listActiveUserCreated(int count) const override {
        const ZAVUTip* tip = activeTip();
        return tip ? tip->state.dicts.userCreated.displayList(count) : std::vector<std::string>{};
    }

    bool deleteActiveUserCreatedAt(int row) override {
        if (row < 0 || row >= activeUserCreatedCount()) return true;
        user_dict& created = activeTip()->state.dicts.userCreated;
        const int position = created.oldestEntries(row + 1).back();
        created.removeIndexes({&position, 1});
        return reachedFile(created);
    }

    std::vector<Path> activeLearningFilesKeptAside() const override {
        const ZAVUTip* tip = activeTip();
        if (!tip) return {};
        std::vector<Path> kept;
        for (const user_dict* dict : {&tip->state.dicts.userDict, &tip->state.dicts.userCreated}) {
            if (dict->keptAside()) kept.push_back(*dict->keptAside());
        }
        return kept;
    }

    bool cleanupActiveUserCreated(int count) override {
        ZAVUTip* tip = activeTip();
        if (!tip || count < 1) return true;
        tip->upkeep.performCleanup(tip->state.dicts, count);
        return reachedFile(tip->state.dicts.userCreated);
    }
};

TipBridge g_bridge;

}  // namespace

void listTip(ZAVUTip& tip) {
    const std::scoped_lock lock(g_tipsLock);
    g_tips.push_back({&tip, GetCurrentThreadId()});
}

void unlistTip(ZAVUTip& tip) {
    const std::scoped_lock lock(g_tipsLock);
    std::erase_if(g_tips, [&](const ListedTip& listed) { return listed.tip == &tip; });
}

void setActiveTip(ZAVUTip& tip) {
    const std::scoped_lock lock(g_tipsLock);
    std::ranges::stable_partition(g_tips,
                                  [&](const ListedTip& listed) { return listed.tip == &tip; });
}

void openSettings(HWND owner, SettingsPage page) {
    if (ZAVUTip* tip = activeTip()) tip->candWnd.hide();
    // The window saves the settings whole, so it must start from the file's, also in a process
    // such as the Control Panel that has no text service object and has never read it.
    if (Config saved; loadConfig(saved, configPath()) == ReadStatus::Ok) g_config = saved;
    showSettingsWindow(owner, g_config, g_bridge, page);
}

}  // namespace zavu
