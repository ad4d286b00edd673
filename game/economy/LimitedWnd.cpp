/*
 * Shows the online gift's remaining wait and pays the gift once that wait has run out. Opening
 * creates the countdown and wires the button; each tick then reads OnlineTime and updates the
 * label, page and button from that single value. A claim checks the clock again, blocks input,
 * saves the debt together with the new claim time, and only then starts the flight that closes the
 * window on landing.
 */
#include "game/economy/LimitedWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "game/config/EffectManager.h"
#include "game/core/Countdown.h"
#include "game/core/DateUtils.h"
#include "game/core/MessageSender.h"
#include "game/core/OnlineTime.h"
#include "game/core/PlayerPrefsMgr.h"
#include "engine/ui/GLoader.h"
#include "game/economy/CoinReward.h"
#include "game/effects/HolderEffect.h"
#include "game/progress/PendingRewards.h"
#include "game/ui/LgeText.h"

#include <cstdint>
#include <string>

LimitedWnd::LimitedWnd(int onlineGiftCoins) : m_onlineGiftCoins(onlineGiftCoins) {}

// Defined here because the header only forward-declares Countdown, and unique_ptr needs the
// complete type to delete it.
LimitedWnd::~LimitedWnd() = default;

bool LimitedWnd::OnOpen()
{
    MessageSender::PlaySfx(OpenSound);
    m_countdown = std::make_unique<Countdown>(true);
    if (engine::GObject* claim = FindChild("_ClaimBtn"))
        claim->OnClick().Add([this](engine::EventContext&) { OnClaim(); });
    SetUiText(FindChild("_CoinLab"), "+" + std::to_string(m_onlineGiftCoins));
    if (const Effect* stars = EffectManager::LoadByName(EffectName)) {
        HolderEffect::Place(*GetContent(), "imgEffect1", stars->URL);
        HolderEffect::Place(*GetContent(), "imgEffect2", stars->URL);
    }
    // Has to follow the creation of m_countdown, since Tick writes the label only when a countdown
    // exists.
    Tick(0);
    return BaseWnd::OnOpen();
}

bool LimitedWnd::OnClose()
{
    m_countdown.reset();
    return BaseWnd::OnClose();
}

void LimitedWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_ClaimBtn"), ClaimKey);
    SetLgeTextFormat(FindChild("desc"), DescKey, { std::to_string(GiftHours) });
}

bool LimitedWnd::Tick(int)
{
    if (!IsOpen())
        return false;
    const int showTime = OnlineTime::_ShowTime();
    if (auto* time = FindChildAs<engine::GTextField>("_TimeLab"); time && m_countdown)
        m_countdown->Display([time](const std::string& text) { time->SetText(text); }, showTime, 0);
    // Same boundary as in OnClaim: a wait of 1 still shows the waiting page and refuses the tap, 0
    // or less is ready.
    const bool ready = showTime <= 0;
    if (engine::Controller* model = GetContent()->GetController("_Model"))
        model->SetSelectedIndex(ready ? ReadyPage : WaitingPage);
    if (engine::GObject* claim = FindChild("_ClaimBtn")) {
        claim->SetGrayed(!ready);
        claim->SetTouchable(ready);
    }
    return true;
}

void LimitedWnd::OnClaim()
{
    // The gift clock, not the button's look of the last frame, says whether there is a gift.
    if (!IsOpen() || !AcceptsInput() || OnlineTime::_ShowTime() > 0)
        return;
    // Blocked before saving, so a second tap during the flight stops at the AcceptsInput test
    // above.
    BlockInput();
    SaveClaim(m_onlineGiftCoins);
    // Fly instead of Claim, because SaveClaim has already recorded these coins as owed.
    CoinReward::Fly(m_onlineGiftCoins, CoinIconPos, CoinIcon, m_alive, [this] { Close(); });
}

void LimitedWnd::SaveClaim(int coins)
{
    // Through the buffered preferences, the claim time goes into the same
    // batch as the coins owed, which Record writes at once.
    const std::int64_t now = static_cast<std::int64_t>(DateUtils::EpochSeconds());
    PlayerPrefsMgr::SetString(OnlineTime::_Key, std::to_string(now));
    PendingRewards::Record(RewardKind::Coins, coins);
    OnlineTime::ResetTime();
}
