#pragma once
// ShopMgr: owns the coin balance, the game's only currency, and opens the
// shop-related windows. Every earning and spending is a message to it:
//
//   QueryCoins                    -> IntResult balance
//   SpendCoins (amount)           -> 1 spent, 0 refused (too little, or a negative amount)
//   AddCoins (amount)             -> 1 added, 0 refused (a negative amount)
//   OpenShopWnd, OpenFreeCoinWnd, OpenShowCoinWnd -> 1; OpenLimitedWnd -> none
//   QueryShopFlag -> 0; QueryShopFlag2 -> false; QueryShopFlag3 -> 1;
//   QueryShopCounter -> day of the year of the first start during that run, else 0
//
// A change of the balance is stored under "VtCoin" (buffered), announced with
// CoinsChanged (new balance) and reported as task progress (LJ_UseCoin for
// spending, Daily_GetCoin for earning), in that order, so listeners of 48 read
// the stored balance.
//
// The balance never overflows: an add stops at INT_MAX and reports only what
// it credited. Amounts below 0 are refused by both add and spend, so neither
// can mint or drain coins behind the player's back; 0 is a valid amount.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"
#include "game/core/Messages.h"

#include <memory>
#include <string>

class FreeCoinWnd;
class LimitedWnd;
class ShopWnd;
class ShowCoinWnd;

class ShopMgr final : public MessageModule, public IModule {
public:
    ShopMgr();
    ~ShopMgr() override;

    static constexpr const char* CoinKey = "VtCoin";
    static constexpr const char* FirstLoginKey = "FirstLoginGame";
    static constexpr const char* LoginTimeKey = "VtCommon.ShopMgr.LoginTime";
    static constexpr int LimitedGiftCoins = 100; // the online gift's reward

    // Stamps the login day, the first-run day on the very first start, loads
    // the balance and starts answering.
    void Init() override;
    // Stops answering.
    void Release() override;

    int Coins() const { return m_coins; }
    // The windows, once made (each on its first opening, then kept).
    ShopWnd* Shop() const { return m_shop.get(); }
    FreeCoinWnd* FreeCoin() const { return m_freeCoin.get(); }
    LimitedWnd* Limited() const { return m_limited.get(); }
    ShowCoinWnd* ShowCoin() const { return m_showCoin.get(); }

private:
    void RegisterHandlers();
    IntResult* Spend(int amount);
    IntResult* Add(int amount);
    void StoreAndAnnounce();

    void OpenShopWindow();
    void OpenFreeCoinWindow();
    void OpenLimitedWindow(int giftCoins);
    void OpenShowCoinWindow(BoolCallback callback, std::string title);

    int m_coins = 0;
    int m_firstRunDay = 0; // set only in the run of the very first start
    std::unique_ptr<ShopWnd> m_shop;
    std::unique_ptr<FreeCoinWnd> m_freeCoin;
    std::unique_ptr<LimitedWnd> m_limited;
    std::unique_ptr<ShowCoinWnd> m_showCoin;
};
