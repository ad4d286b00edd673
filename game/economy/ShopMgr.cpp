#include "game/economy/ShopMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "game/core/DateUtils.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/PlayerPrefsMgr.h"

#include <climits>
#include <cstdint>

namespace {

constexpr int kFirstLoginAbsent = -1;

int AmountOf(IMessage& message) { return static_cast<IntMessage&>(message).Value; }

} // namespace

void ShopMgr::Init()
{
    const int today = DateUtils::DayOfYear();
    // The login day goes straight to the store, not through the buffered preferences.
    if (engine::Runtime* run = engine::Runtime::Current())
        run->Store().SetInt(LoginTimeKey, today);
    if (PlayerPrefsMgr::GetInt(FirstLoginKey, kFirstLoginAbsent) == kFirstLoginAbsent) {
        m_firstRunDay = today;
        PlayerPrefsMgr::SetInt(FirstLoginKey, today);
    }
    m_coins = PlayerPrefsMgr::GetInt(CoinKey, 0);
    RegisterHandlers();
}

void ShopMgr::Release() { ClearHandlers(); }

void ShopMgr::RegisterHandlers()
{
    RegisterHandler(MessageId::QueryCoins, [this](IMessage&) { return IntResult::Create(m_coins); });
    RegisterHandler(MessageId::SpendCoins, [this](IMessage& m) { return Spend(AmountOf(m)); });
    RegisterHandler(MessageId::AddCoins, [this](IMessage& m) { return Add(AmountOf(m)); });
    // 43 and 129 come as SignalMessage or IntMessage; the payload is not read.
    RegisterHandler(MessageId::OpenShopWnd, [this](IMessage&) {
        OpenShopWindow();
        return IntResult::True();
    });
    RegisterHandler(MessageId::OpenFreeCoinWnd, [this](IMessage&) {
        OpenFreeCoinWindow();
        return IntResult::True();
    });
    RegisterHandler(MessageId::OpenLimitedWnd, [this](IMessage&) -> IMessageResult* {
        OpenLimitedWindow(LimitedGiftCoins);
        return nullptr;
    });
    RegisterHandler(MessageId::OpenShowCoinWnd, [this](IMessage& m) {
        auto& request = static_cast<CallbackStringMessage&>(m);
        OpenShowCoinWindow(request.Callback, request.Text);
        return IntResult::True();
    });
    RegisterHandler(MessageId::OpenChallengeWnd, [this](IMessage&) {
        OpenChallengeWindow();
        return IntResult::False();
    });
    RegisterHandler(MessageId::QueryShopFlag, [](IMessage&) { return IntResult::False(); });
    RegisterHandler(MessageId::QueryShopFlag2, [](IMessage&) { return BoolResult::Create(false); });
    RegisterHandler(MessageId::QueryShopFlag3, [](IMessage&) { return IntResult::True(); });
    RegisterHandler(MessageId::QueryShopCounter, [this](IMessage&) { return IntResult::Create(m_firstRunDay); });
}

IMessageResult* ShopMgr::Spend(int amount)
{
    if (amount < 0) {
        engine::Log::Warning("ShopMgr: 拒绝花费负数金币 " + std::to_string(amount));
        return IntResult::False();
    }
    if (m_coins < amount)
        return IntResult::False();
    m_coins -= amount;
    StoreAndAnnounce();
    MessageSender::Send(MessageId::TaskProgress, TaskType::LJ_UseCoin, amount, true);
    return IntResult::True();
}

IMessageResult* ShopMgr::Add(int amount)
{
    if (amount < 0) {
        engine::Log::Warning("ShopMgr: 拒绝增加负数金币 " + std::to_string(amount));
        return IntResult::False();
    }
    const int before = m_coins;
    m_coins = static_cast<int>(std::min<std::int64_t>(std::int64_t { m_coins } + amount, INT_MAX));
    StoreAndAnnounce();
    MessageSender::Send(MessageId::TaskProgress, TaskType::Daily_GetCoin, m_coins - before, true);
    return IntResult::True();
}

void ShopMgr::StoreAndAnnounce()
{
    PlayerPrefsMgr::SetInt(CoinKey, m_coins);
    MessageSender::Send(MessageId::CoinsChanged, m_coins);
}
