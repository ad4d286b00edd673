#pragma once
// MoreGameWnd2 (package "PT"): the maker's other games. It shows the ready
// games that are not installed, one per game group (of two in a group each
// is kept with even odds), in random order, each as its stored icon. A tap
// counts the tap, opens the game's store page with this game's referrer
// (the bridge's JumpAppStoreUrl), records "JumMoreGame" and saves the list.
// "_DescLab" tells how many of the ready games are installed; ready games
// found installed that the player had tapped count as task progress
// (Download) and as new installs (MoreGamesNewUsers). "_StartBtn" opens the
// video channel, "_MoreBtn" the store; closing runs the close callback with
// true.

#include "engine/net/FetchQueue.h"
#include "engine/ui/Forward.h"
#include "game/core/Messages.h"
#include "game/ui/BaseWnd.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}
class MoreGameMgr;
struct MoreGame;

class MoreGameWnd2 final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "我们的其他游戏!";
    static constexpr const char* FollowKey = "关注我们[大]";
    static constexpr const char* InstalledKey = "已经下载了{0}个App";
    static constexpr const char* TapEvent = "JumMoreGame";

    explicit MoreGameWnd2(MoreGameMgr& games);
    ~MoreGameWnd2() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "MoreGameWnd2"; }
    std::uint8_t _CanShowAdsBanner() const override { return 0; }
    bool OnOpen() override;
    bool OnClose() override;
    void ChangeLge() override;

    void SetOnClosed(BoolCallback onClosed) { m_onClosed = std::move(onClosed); }
    // Takes the games to show anew (at every opening and when the app comes back).
    void Fill();
    // The games shown, in list order.
    std::vector<MoreGame*> Shown() const;
    // What a tap on the game at list position `position` does.
    void TapGame(int position);

private:
    void RenderItem(int position, engine::GObject* item);
    void LoadIcon(const MoreGame& game);

    MoreGameMgr& m_games;
    BoolCallback m_onClosed;
    std::vector<MoreGame*> m_shown;
    std::vector<int> m_order;          // list position -> index into m_shown
    std::map<int, std::unique_ptr<engine::Texture>> m_icons; // by game id, for this opening
    std::vector<engine::FetchId> m_iconFetches;
    int m_installed = 0;
    std::string m_referrer;
    engine::GList* m_list = nullptr;   // belongs to the content, valid while open
};
