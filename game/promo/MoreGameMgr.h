#pragma once
// MoreGameMgr: the maker's other games, fetched from the promotion server
// named by settings.json ("/promotionServer", e.g. "https://promo.example.org";
// none: nothing is ever fetched and the home screen's button stays hidden).
//
//   OpenMoreGameWnd (callback)   opens MoreGameWnd2; the callback runs when it closes
//   QueryMoreGamesReady          -> BoolResult: some game can be shown
//   AppFocused                   refills the open window (installed games drop out)
//   MoreGamesChanged             saves the stored list
//   MoreGamesNewUsers (n)        reports new installs to the counter
//
// The run: at Init the stored list ("MoreGameKey", straight in the store) is
// read and checked like a server's answer, tapped games found installed count
// as task progress (Download) and new installs. On the first tick the count
// endpoint is asked; a count other than 0 fetches the list, which is checked
// (MoreGameList) on the download worker and merged into the stored one: known
// ids take the new fields (a new version fetches the icon again), new ids are
// appended, installed games are skipped. Then one icon a tick: the picture is
// fetched, decoded and checked on the worker (PNG or JPEG of at most 512 x 512
// pixels), written as PNG to the data folder through a temporary file and a
// rename; the first failure ends the icons of this run. The ready list is
// the stored games with an icon, this game's own package left out.
//
// Server answers never block a frame: the fetches run on the downloads'
// services lane, the parsing on its worker. Nothing from the server is used
// unchecked: ids name files only as "<id>_s.png", package names go to the
// store only when they read as package names.

#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"
#include "game/promo/MoreGame.h"
#include "game/promo/MoreGameList.h"

#include <memory>
#include <string>
#include <vector>

class MoreGameWnd2;

class MoreGameMgr final : public MessageModule, public IModule, public ITickable {
public:
    static constexpr const char* StoreKey = "MoreGameKey";
    static constexpr const char* NewUsersKey = "_Matrix_daily_new_user";
    static constexpr const char* ServerSetting = "/promotionServer";
    static constexpr const char* CountPath = "/index.php/api/more_game/GetGameCount";
    static constexpr const char* ListPath = "/index.php/api/more_game";
    static constexpr const char* IconPath = "/icon/";
    static constexpr const char* CounterPath = "/index.php/api/matrix_game/index";
    static constexpr int MaxIconSide = 512;

    MoreGameMgr();
    ~MoreGameMgr() override;

    void Init() override;
    void Release() override { ClearHandlers(); }
    bool Tick(int ms) override;

    const std::vector<MoreGame>& Stored() const { return m_stored; }
    // The games that can be shown, in stored order (pointers into Stored()).
    const std::vector<MoreGame*>& Ready() const { return m_ready; }
    bool IsReady() const { return !m_ready.empty(); }
    MoreGameWnd2* Window() const { return m_window.get(); }
    // The analytics key sent with the counter reports.
    const std::string& AnalyticsKey() const { return m_analyticsKey; }

    // Saves the stored list ("MoreGameKey").
    void Save();
    // What MoreGamesNewUsers does: adds `newUsers` to the unreported ones and
    // reports them all to the counter endpoint.
    void ReportNewUsers(int newUsers);
    // The referrer the store page of a promoted game gets.
    static std::string Referrer(const std::string& ownPackage);
    // The platform says the game is on this device.
    static bool IsInstalled(const MoreGame& game);

private:
    void Load();
    void CheckInstalls();
    void StartFetch();
    void OnCount(const std::string& answer);
    void OnList(const MoreGameList::Parsed& parsed);
    void IconStep();
    void OnIcon(std::size_t index, bool saved);
    void BuildReady();
    void OpenWindow(BoolCallback onClosed);
    // Held by the fetches' answers: one that comes after this module went does nothing.
    std::weak_ptr<int> Alive() const { return m_alive; }

    std::string m_server;
    std::string m_analyticsKey;
    std::vector<MoreGame> m_stored;
    std::vector<MoreGame*> m_ready;
    std::unique_ptr<MoreGameWnd2> m_window;
    bool m_fetchStarted = false;
    bool m_iconStepPending = false;
    std::size_t m_nextIcon = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
