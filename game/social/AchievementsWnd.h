#pragma once
// AchievementsWnd (package "PT"): the player's achievements, which
// ServicesSDK::ShowAchievementsUI opens. One row in "_List" per achievement
// of the task table: its title, the level reached ("lv"), the next tier's
// text ("desc"), a bar towards it ("bar") and the count ("count"), from what
// the services hold for the player: the steps, or the percent of an
// achievement reported by percent only. "_StateLab" shows Loading, and
// Offline with "_RetryBtn" when the services could not be asked.

#include "game/social/AchievementTiers.h"
#include "game/ui/BaseWnd.h"
#include "services/client/ClientRecords.h"

#include <string>
#include <vector>

class ServicesSDK;

class AchievementsWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "成就";
    static constexpr const char* LoadingKey = "加载中…";
    static constexpr const char* OfflineKey = "现在无法加载成就";
    static constexpr const char* RetryKey = "重试";
    static constexpr const char* LevelKey = "Lv.{0}";

    explicit AchievementsWnd(ServicesSDK& sdk);
    ~AchievementsWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "AchievementsWnd"; }
    bool OnOpen() override;
    void ChangeLge() override;

    bool Loading() const { return m_loading; }
    bool Offline() const { return m_offline; }

private:
    void Load();
    void OnAchievements(const std::vector<services::Achievement>* achievements, int request);
    void ShowState();
    void RenderRow(int index, engine::GObject* item);

    ServicesSDK& m_sdk;
    std::vector<AchievementTiers> m_tiers;
    std::vector<services::Achievement> m_states;
    bool m_loading = false;
    bool m_offline = false;
    int m_request = 0;
};
