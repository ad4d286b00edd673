/*
 * Holds the coin balance in memory and serves it to the rest of the game through message handlers.
 * Init loads the stored balance before registering those handlers; from then on spending and
 * adding both change m_coins and pass through StoreAndAnnounce, which keeps the stored value and
 * the listeners in step. The window messages create their window on first use and reopen that same
 * object afterwards, so a window's own fields survive from one opening to the next.
 */
#include "game/economy/ShopMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "game/core/DateUtils.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/economy/FreeCoinWnd.h"
#include "game/economy/LimitedWnd.h"
#include "game/economy/ShopWnd.h"
#include "game/economy/ShowCoinWnd.h"

#include <climits>
#include <cstdint>

namespace {

// Negative, so it cannot be mistaken for a stored day of the year.
constexpr int kFirstLoginAbsent = -1;

} // namespace

// The constructor and destructor are defined here, where the window classes held by unique_ptr are
// complete; the header only forward-declares them.
ShopMgr::ShopMgr() = default;

ShopMgr::~ShopMgr() = default;

void ShopMgr::Init()
{
    const int today = DateUtils::DayOfYear();
    // The login day goes straight to the store, not through the buffered preferences.
    if (engine::Runtime* run = engine::Runtime::Current())
        run->Store().SetInt(LoginTimeKey, today);
    // True only while no first day is stored. Writing it here makes the test fail on later starts,
    // which leaves m_firstRunDay at 0.
    if (PlayerPrefsMgr::GetInt(FirstLoginKey, kFirstLoginAbsent) == kFirstLoginAbsent) {
        m_firstRunDay = today;
        PlayerPrefsMgr::SetInt(FirstLoginKey, today);
    }
    // Loaded before the handlers exist, so no query is answered with the initial 0.
    m_coins = PlayerPrefsMgr::GetInt(CoinKey, 0);
    RegisterHandlers();
}

void ShopMgr::Release() { ClearHandlers(); }

void ShopMgr::RegisterHandlers()
{
    RegisterHandler<MessageId::QueryCoins>([this](SignalMessage&) { return IntResult::Create(m_coins); });
    RegisterHandler<MessageId::SpendCoins>([this](IntMessage& m) { return Spend(m.Value); });
    RegisterHandler<MessageId::AddCoins>([this](IntMessage& m) { return Add(m.Value); });
    RegisterHandler<MessageId::OpenShopWnd>([this](SignalMessage&) {
        OpenShopWindow();
        return IntResult::True();
    });
    RegisterHandler<MessageId::OpenFreeCoinWnd>([this](SignalMessage&) {
        OpenFreeCoinWindow();
        return IntResult::True();
    });
    RegisterHandler<MessageId::OpenLimitedWnd>([this](SignalMessage&) {
        OpenLimitedWindow(LimitedGiftCoins);
    });
    RegisterHandler<MessageId::OpenShowCoinWnd>([this](CallbackStringMessage& request) {
        OpenShowCoinWindow(request.Callback, request.Text);
        return IntResult::True();
    });
    RegisterHandler<MessageId::QueryShopFlag>([](SignalMessage&) { return IntResult::False(); });
    RegisterHandler<MessageId::QueryShopFlag2>([](SignalMessage&) { return BoolResult::Create(false); });
    RegisterHandler<MessageId::QueryShopFlag3>([](SignalMessage&) { return IntResult::True(); });
    RegisterHandler<MessageId::QueryShopCounter>([this](SignalMessage&) { return IntResult::Create(m_firstRunDay); });
}

IntResult* ShopMgr::Spend(int amount)
{
    if (amount < 0) {
        engine::Log::Warning("ShopMgr: 拒绝花费负数金币 " + std::to_string(amount));
        return IntResult::False();
    }
    // Keeps a spend from taking the balance below zero: with 20 coins a spend of 30 changes
    // nothing and sends no message, while a spend of exactly 20 leaves 0.
    if (m_coins < amount)
        return IntResult::False();
    m_coins -= amount;
    StoreAndAnnounce();
    MessageSender::Send<MessageId::TaskProgress>(TaskType::LJ_UseCoin, amount, true);
    return IntResult::True();
}

IntResult* ShopMgr::Add(int amount)
{
    if (amount < 0) {
        engine::Log::Warning("ShopMgr: 拒绝增加负数金币 " + std::to_string(amount));
        return IntResult::False();
    }
    const int before = m_coins;
    // The sum is made in 64 bits, so it cannot wrap before the cap applies. With a balance of
    // INT_MAX - 10, adding 25 stops at INT_MAX, and the progress message below reports 10.
    m_coins = static_cast<int>(std::min<std::int64_t>(std::int64_t { m_coins } + amount, INT_MAX));
    StoreAndAnnounce();
    MessageSender::Send<MessageId::TaskProgress>(TaskType::Daily_GetCoin, m_coins - before, true);
    return IntResult::True();
}

void ShopMgr::StoreAndAnnounce()
{
    PlayerPrefsMgr::SetInt(CoinKey, m_coins);
    MessageSender::Send<MessageId::CoinsChanged>(m_coins);
}

void ShopMgr::OpenShopWindow()
{
    if (!m_shop)
        m_shop = std::make_unique<ShopWnd>();
    m_shop->Open();
}

void ShopMgr::OpenFreeCoinWindow()
{
    if (!m_freeCoin)
        m_freeCoin = std::make_unique<FreeCoinWnd>();
    m_freeCoin->Open();
}

void ShopMgr::OpenLimitedWindow(int giftCoins)
{
    // The gift size is fixed when the window is made; a different giftCoins on a later call has no
    // effect on the existing window.
    if (!m_limited)
        m_limited = std::make_unique<LimitedWnd>(giftCoins);
    m_limited->Open();
}

void ShopMgr::OpenShowCoinWindow(BoolCallback callback, std::string title)
{
    if (!m_showCoin)
        m_showCoin = std::make_unique<ShowCoinWnd>();
    // Must come before Open, because the window's OnOpen copies the title into its label.
    m_showCoin->Setup(std::move(callback), std::move(title));
    m_showCoin->Open();
}
