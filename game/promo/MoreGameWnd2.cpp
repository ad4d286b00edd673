/*
 * Turns the manager's ready games into a shuffled list that can be tapped. Fill picks the games
 * into m_shown and their order into m_order, then sets the item count; RenderItem and TapGame
 * reach a game only through both, from its list position. Icons are loaded on demand, and each
 * arrival refreshes the list so that RenderItem runs again and finds it. m_shown points into the
 * manager's stored list, so the manager must outlive the window.
 */
#include "game/promo/MoreGameWnd2.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/res/Texture.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "game/core/MessageSender.h"
#include "game/platform/AppFolders.h"
#include "game/platform/DownloadJson.h"
#include "game/platform/ISDKUtils.h"
#include "game/promo/MoreGame.h"
#include "game/promo/MoreGameMgr.h"
#include "game/ui/LgeText.h"
#include "game/ui/UIUtils.h"

#include <algorithm>

namespace {

bool CoinFlip()
{
    engine::Runtime* run = engine::Runtime::Current();
    // Without a runtime this is false, and Fill then takes the later game of a group.
    return run && run->GetRandom().Range(0, 2) == 0;
}

} // namespace

MoreGameWnd2::MoreGameWnd2(MoreGameMgr& games) : m_games(games) {}

MoreGameWnd2::~MoreGameWnd2()
{
    // The icon callbacks capture `this`, so fetches still running must not outlive the window.
    if (DownloadJson* downloads = DownloadJson::Current()) {
        for (const engine::FetchId id : m_iconFetches)
            downloads->Cancel(id);
    }
}

bool MoreGameWnd2::OnOpen()
{
    ISDKUtils* bridge = ISDKUtils::Current();
    m_referrer = MoreGameMgr::Referrer(bridge ? bridge->GetPkgName() : std::string());
    m_list = FindChildAs<engine::GList>("_List2");
    // The renderer has to be in place before Fill sets the number of items.
    if (m_list)
        m_list->SetItemRenderer([this](int position, engine::GObject* item) { RenderItem(position, item); });
    if (engine::GObject* follow = FindChild("_StartBtn"))
        follow->OnClick().Set([](engine::EventContext&) { MessageSender::Send<MessageId::OpenVideoChannel>(); });
    if (engine::GObject* more = FindChild("_MoreBtn"))
        more->OnClick().Set([](engine::EventContext&) {
            if (ISDKUtils* store = ISDKUtils::Current())
                store->JumpAppStore();
        });
    const bool opened = BaseWnd::OnOpen();
    // Comes after the base opening because Fill returns at once unless IsOpen holds.
    Fill();
    return opened;
}

bool MoreGameWnd2::OnClose()
{
    m_list = nullptr;
    if (DownloadJson* downloads = DownloadJson::Current()) {
        for (const engine::FetchId id : m_iconFetches)
            downloads->Cancel(id);
    }
    m_iconFetches.clear();
    const bool closed = BaseWnd::OnClose();
    // The loaders were given raw pointers to these textures, so they are freed only after the base
    // class has closed the window.
    m_icons.clear();
    m_shown.clear();
    if (m_onClosed)
        m_onClosed(true);
    return closed;
}

void MoreGameWnd2::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_StartBtn"), FollowKey);
    // With 2 of 5 ready games installed this reads "2/5" in red. Fill calls ChangeLge after its
    // loop so that m_installed is final.
    const std::string count = "[color=#ff0000]" + std::to_string(m_installed) + "/"
        + std::to_string(m_games.Ready().size()) + "[/color]";
    SetLgeTextFormat(BtmPanel ? BtmPanel->GetChild("_DescLab") : nullptr, InstalledKey, { count });
}

void MoreGameWnd2::Fill()
{
    if (!IsOpen())
        return;
    m_installed = 0;
    int newInstalls = 0;
    m_shown.clear();
    for (MoreGame* game : m_games.Ready()) {
        if (MoreGameMgr::IsInstalled(*game)) {
            ++m_installed;
            if (game->_ClickNum > 0) {
                // Reset so that coming back to the app again does not count the same install
                // twice.
                game->_ClickNum = 0;
                MessageSender::Send<MessageId::TaskProgress>(TaskType::Download, 1, true);
                ++newInstalls;
            }
            continue;
        }
        // Each further game of a group takes the place of the one kept so far on a lost coin flip.
        // With three games the last is shown half the time and the first two a quarter each.
        const auto sameGroup = std::find_if(m_shown.begin(), m_shown.end(),
                                            [&](const MoreGame* shown) { return shown->game_group == game->game_group; });
        if (sameGroup == m_shown.end())
            m_shown.push_back(game);
        else if (!CoinFlip())
            *sameGroup = game;
    }
    ChangeLge();
    // Goes out even with 0, which gives the manager a chance to resend a count it still owes.
    MessageSender::Send<MessageId::MoreGamesNewUsers>(newInstalls);
    // Must match the new m_shown before the item count is set, since rendering indexes one through
    // the other.
    m_order = UIUtils::RandomOrder(static_cast<int>(m_shown.size()), false);
    if (m_list)
        m_list->SetNumItems(static_cast<int>(m_shown.size()));
}

std::vector<MoreGame*> MoreGameWnd2::Shown() const
{
    std::vector<MoreGame*> shown;
    for (const int index : m_order)
        shown.push_back(m_shown[static_cast<std::size_t>(index)]);
    return shown;
}

void MoreGameWnd2::RenderItem(int position, engine::GObject* item)
{
    engine::GComponent* entry = item ? item->AsComponent() : nullptr;
    if (!entry || position < 0 || position >= static_cast<int>(m_order.size()))
        return;
    const MoreGame& game = *m_shown[static_cast<std::size_t>(m_order[static_cast<std::size_t>(position)])];
    if (auto* icon = entry->GetChildAs<engine::GLoader>("icon")) {
        // The item may still show the picture of the game that held this position before.
        icon->Clear();
        // Three states: no entry means not asked yet, a null entry means asked but without a
        // picture, and a texture is shown at once.
        const auto loaded = m_icons.find(game.id);
        if (loaded != m_icons.end() && loaded->second)
            icon->SetTexture(loaded->second.get());
        else if (loaded == m_icons.end())
            LoadIcon(game);
    }
    entry->OnClick().Set([this, position](engine::EventContext&) { TapGame(position); });
}

void MoreGameWnd2::LoadIcon(const MoreGame& game)
{
    DownloadJson* downloads = DownloadJson::Current();
    if (!downloads)
        return;
    m_icons[game.id] = nullptr; // asked for once per opening
    const int id = game.id;
    const std::string address = "file://" + AppFolders::PersistentDataPath() + "/" + game.IconFile();
    m_iconFetches.push_back(downloads->DownImg(address, [this, id](std::unique_ptr<engine::Texture> texture) {
        // A failed load leaves the null entry, so the icon is not asked for again until the window
        // is reopened.
        if (!IsOpen() || !texture)
            return;
        m_icons[id] = std::move(texture);
        if (m_list)
            m_list->Refresh();
    }));
}

void MoreGameWnd2::TapGame(int position)
{
    if (position < 0 || position >= static_cast<int>(m_order.size()))
        return;
    MoreGame& game = *m_shown[static_cast<std::size_t>(m_order[static_cast<std::size_t>(position)])];
    // Raised before MoreGamesChanged is sent, because that message makes the manager save the
    // list. A count above 0 is what later marks an install as coming from a tap.
    ++game._ClickNum;
    if (ISDKUtils* bridge = ISDKUtils::Current())
        bridge->JumpAppStoreUrl(game.pkg_name + m_referrer);
    MessageSender::TrackEvent(TapEvent, game.pkg_name);
    MessageSender::Send<MessageId::MoreGamesChanged>();
}
