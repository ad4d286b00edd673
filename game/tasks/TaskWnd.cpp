/*
 * Lists the open tasks and handles the two buttons of each entry. Refill fetches a fresh vector of
 * task pointers, the list calls RenderEntry for its indices, and the buttons wired there lead to
 * Claim or GoTo. Where the window stays open, those mostly end in another Refill, after a reward
 * has landed or a message has been sent. The window keeps plain pointers to the data object and
 * its tasks, so the data must outlive it.
 */
#include "game/tasks/TaskWnd.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/Transition.h"
#include "game/core/IMessageResult.h"
#include "game/core/MessageSender.h"
#include "game/core/ScreenInfo.h"
#include "game/progress/RewardFlight.h"
#include "game/tasks/TaskData.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/ui/LgeText.h"

#include <string>

namespace {

// The picture of an entry, by its task's type.
const char* IconOf(TaskType type)
{
    switch (type) {
    case TaskType::Daily_Ads:
    case TaskType::LJ_LookAds:
    case TaskType::Youtube: return "ui://PT/icon_video";
    case TaskType::Daily_Share: return "ui://PT/icon_share";
    case TaskType::Daily_GetCoin:
    case TaskType::LJ_UseCoin: return "ui://PT/zhuans";
    case TaskType::Download: return "ui://PT/icon_more";
    case TaskType::CompleteLv:
    case TaskType::LJ_CompleteDaily: return "ui://PT/trophy";
    case TaskType::Daily_Login:
    case TaskType::LJ_Login: return "ui://PT/gift";
    default: return "ui://PT/icon_task";
    }
}

// Types whose "Go" takes the player back to playing.
bool GoesBackToPlay(TaskType type)
{
    switch (type) {
    case TaskType::Daily_Login:
    case TaskType::Daily_PlayGame:
    case TaskType::Daily_Tools:
    case TaskType::Daily_GetCoin:
    case TaskType::LJ_Login:
    case TaskType::LJ_Time:
    case TaskType::LJ_UseCoin:
    case TaskType::LJ_Continue:
    case TaskType::LJ_CompleteDaily:
    case TaskType::CompleteLv:
    case TaskType::CompletePlayGame: return true;
    default: {
        // The remaining types are judged by numeric value, so moving enumerators into or out of
        // the span from Max_MixScore to Bom_Block changes which tasks close the window.
        const int value = static_cast<int>(type);
        return value >= static_cast<int>(TaskType::Max_MixScore) && value <= static_cast<int>(TaskType::Bom_Block);
    }
    }
}

engine::Vec2 CentreOf(const engine::GObject& object)
{
    // The middle is taken in the object's own coordinates, (50, 30) for one of 100 by 60, and then
    // converted, so that points of differently nested objects can be used in one flight path.
    return object.LocalToGlobal({ object.Width() * 0.5f, object.Height() * 0.5f });
}

} // namespace

TaskWnd::TaskWnd() = default;

TaskWnd::~TaskWnd() = default;

bool TaskWnd::OnOpen()
{
    m_list = FindChildAs<engine::GList>("_List");
    // Set before the base OnOpen, because that calls ChangeLge, which already refreshes the list.
    if (m_list)
        m_list->SetItemRenderer([this](int index, engine::GObject* item) { RenderEntry(index, item); });
    return BaseWnd::OnOpen();
}

bool TaskWnd::OnClose()
{
    // The list goes away with the content in the base OnClose. With the pointer null, a late
    // Refill returns early instead of touching it; m_data is kept.
    m_list = nullptr;
    m_shown.clear();
    MessageSender::Send<MessageId::GameResume>();
    return BaseWnd::OnClose();
}

void TaskWnd::ChangeLge()
{
    SetTitle(TitleKey);
    // The entry texts are written in RenderEntry, so a language change has to render the entries
    // again.
    if (m_list)
        m_list->Refresh();
}

void TaskWnd::Init(TaskDataMgr& data)
{
    m_data = &data;
    Refill();
}

void TaskWnd::Refill()
{
    // Callbacks of flights, transitions and messages may call this after a close, and these checks
    // turn such a call into nothing.
    if (!m_data || !m_list || !IsOpen())
        return;
    // The vector is replaced before the item count changes, since RenderEntry looks its index up
    // in m_shown.
    m_shown = m_data->GetShowData(-1);
    m_list->SetNumItems(static_cast<int>(m_shown.size()));
    m_list->Refresh();
}

void TaskWnd::RenderEntry(int index, engine::GObject* item)
{
    engine::GComponent* entry = item ? item->AsComponent() : nullptr;
    if (!entry || index < 0 || index >= static_cast<int>(m_shown.size()))
        return;
    // Refers to the task itself and not to the slot in m_shown, so the click handlers below do not
    // depend on the vector that the next Refill replaces.
    TaskData& task = *m_shown[static_cast<std::size_t>(index)];
    const bool claimable = task._CanClaim();

    // A non-zero number wins and 0 falls back to the string value: 20 is shown as "20".
    const std::string target = task._IntParams() != 0 ? std::to_string(task._IntParams()) : task._StrValue();
    SetLgeTextFormat(entry->GetChild("desc"), task._Desc(), { target });
    if (auto* bar = entry->GetChildAs<engine::GProgressBar>("bar")) {
        // A claimable task with a maximum of 0 would have no range to fill, so it is drawn as 1 of
        // 1. Any other task shows its own numbers, such as 2 of 5.
        const bool full = task._MaxProgress() == 0 && claimable;
        bar->SetMax(full ? 1.0f : static_cast<float>(task._MaxProgress()));
        bar->SetValue(full ? 1.0f : static_cast<float>(task._Progress));
    }
    SetUiText(entry->GetChild("coinLab"), "x" + std::to_string(task._Reward()));
    if (auto* icon = entry->GetChildAs<engine::GLoader>("icon"))
        icon->SetURL(IconOf(task._Type()));
    // A reused entry may have shown the "Hidden" of the task before it.
    if (engine::Transition* hidden = entry->GetTransition("Hidden"))
        hidden->Stop(false, false);
    entry->SetAlpha(1.0f);

    if (engine::GObject* claim = entry->GetChild("_ClaimBtn")) {
        claim->SetVisible(claimable);
        // Claim switches touch off on the button it was tapped on, and a reused entry must get it
        // back.
        claim->SetTouchable(true);
        // Cleared even when the task is not claimable, or a reused entry would keep the handler of
        // the task it showed before.
        claim->OnClick().Clear();
        if (claimable) {
            SetLgeText(claim, ClaimKey);
            claim->OnClick().Set([this, &task, entry](engine::EventContext&) { Claim(task, *entry); });
        }
    }
    if (engine::GObject* go = entry->GetChild("_GoToBtn")) {
        go->SetVisible(!claimable);
        go->OnClick().Clear();
        if (!claimable) {
            SetLgeText(go, GoKey);
            go->OnClick().Set([this, &task](engine::EventContext&) { GoTo(task); });
        }
    }
}

void TaskWnd::Claim(TaskData& task, engine::GComponent& entry)
{
    if (task._Claimed || !m_data)
        return;
    // Set before SaveNow, so that the saved state already holds the claim.
    task._Claimed = true;
    // The claim and the coins it owes reach the store in one batch: the
    // flight records them and writes the buffered preferences at once.
    m_data->SaveNow();
    RewardFlight::Path path;
    path.to = CoinIconPos;
    path.target = CoinIcon;
    engine::GObject* icon = entry.GetChild("icon");
    // An entry without an icon sends the coins from its own centre.
    path.from = CentreOf(icon ? *icon : static_cast<engine::GObject&>(entry));
    if (engine::GObject* claim = entry.GetChild("_ClaimBtn"))
        claim->SetTouchable(false);
    // The entry may be destroyed while the coins fly, so the callback holds it weakly and looks it
    // up again on landing.
    engine::GObjectRef entryRef = entry.WeakRef();
    RewardFlight::Start(RewardKind::Coins, task._Reward(), path, m_alive, [this, entryRef] {
        engine::GObject* landedOn = entryRef.Get();
        engine::Transition* hidden = landedOn && landedOn->AsComponent() ? landedOn->AsComponent()->GetTransition("Hidden")
                                                                         : nullptr;
        // Without a live entry or its transition there is nothing to wait for, and the list is
        // refilled at once.
        if (!hidden) {
            Refill();
            return;
        }
        hidden->Play([this] { Refill(); });
    });
}

void TaskWnd::GoTo(TaskData& task)
{
    const TaskType type = task._Type();
    if (type == TaskType::Daily_Ads || type == TaskType::LJ_LookAds) {
        WatchVideo();
    } else if (type == TaskType::Daily_Share) {
        MessageSender::Send<MessageId::Share>();
        Refill();
    } else if (type == TaskType::Youtube) {
        MessageSender::Send<MessageId::OpenVideoChannel>();
        Refill();
    } else if (type == TaskType::Download) {
        IMessageResult* ready = MessageSender::Send<MessageId::QueryMoreGamesReady>();
        // A null answer counts as not ready, and the tap then does nothing.
        if (ready && ready->AsBool())
            MessageSender::Send<MessageId::OpenMoreGameWnd>(BoolCallback([this](bool) { Refill(); }));
    } else if (GoesBackToPlay(type)) {
        // The close ends in OnClose, which sends GameResume.
        Close();
    }
}

void TaskWnd::WatchVideo()
{
    std::weak_ptr<int> alive = m_alive;
    MessageSender::RequestVideo([this, alive](bool success) {
        // The order matters: m_alive expires with the window object, so it is tested before
        // IsOpen() touches that object. IsOpen() then covers a window that still exists but was
        // closed during the video.
        if (!success || alive.expired() || !IsOpen())
            return;
        RewardFlight::Path path;
        path.from = ScreenInfo::UsableCentre();
        path.to = CoinIconPos;
        path.target = CoinIcon;
        RewardFlight::Start(RewardKind::Coins, VideoCoins, path, m_alive, [this] { Refill(); });
    });
}
