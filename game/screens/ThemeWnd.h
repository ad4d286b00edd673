#pragma once
// ThemeWnd (package "PT"): the frames and backgrounds of the theme table, the
// ones the player owns and the one of each kind in use. "_Tab" (controller
// "Page") switches the window's "_Model" between the frame list "_List0"
// (page 0) and the background list "_List1" (page 1).
//
//   an entry              owned and in use -> owned (none of its kind in use);
//                         owned -> in use (the others of its kind drop to owned);
//                         locked -> nothing
//   "_RandomBtn"          price = owned of the shown kind x 50 + 200: too few
//                         coins -> "not enough coins"; else spend, draw one not
//                         owned (it is owned and in use at once) and announce
//                         it (TipsWnd); nothing left -> the price comes back
//   "_LookAdsBtn"         a rewarded video; when it pays, 50 coins fly home
//   "_CloseBtn"           closes (opened from the board)
//
// "_CloseModel" page 1: opened from the board (no bar; the close sends
// ThemeChanged so the board shows the choice); page 0: from the bar.
// The price is worked out again at each refresh (show, entry tap, draw).

#include "engine/ui/Forward.h"
#include "game/ui/BaseWnd.h"

#include <array>
#include <memory>
#include <vector>

class BottomBar;
class Theme;
class TipsWnd;

class ThemeWnd final : public BaseWnd {
public:
    static constexpr int FrameKind = 0;
    static constexpr int BackgroundKind = 1;
    static constexpr int FromBar = 0;
    static constexpr int FromBoard = 1;
    static constexpr int BasePrice = 200;
    static constexpr int PriceStep = 50;
    static constexpr int VideoCoins = 50;
    static constexpr int BarPage = 4;
    static constexpr const char* TitleKey = "主题[大]";
    static constexpr const char* FreeKey = "免费[大]";
    static constexpr const char* FramesKey = "画框";
    static constexpr const char* BackgroundsKey = "背景";
    static constexpr const char* RandomKey = "随机解锁";
    static constexpr const char* BuySound = "PT-购买主题";

    ThemeWnd();
    ~ThemeWnd() override;

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "ThemeWnd"; }
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;
    void ChangeLge() override;
    // From the bar the back key goes home; from the board it closes.
    bool OnBackKey() override;

    // Where the window is opened from (FromBar, FromBoard); set before Open().
    void SetCloseMode(int mode);
    int CloseMode() const { return m_closeMode; }
    // The kind the lists show now ("_Model").
    int ShownKind() const;
    int RandomPrice() const { return m_price; }
    void RandomUnlock();
    void Refresh();

    BottomBar* Bar() const { return m_bar.get(); }
    TipsWnd* Notice() const { return m_notice.get(); }
    engine::GList* List(int kind) const;

private:
    const std::vector<const Theme*>& Rows(int kind) const;
    void BindTab();
    void RenderEntry(int kind, int index, engine::GObject* entry);
    void OnEntryTap(int kind, int id);
    void WatchVideo();
    void FlyVideoCoins();

    int m_closeMode = FromBar;
    int m_price = BasePrice;
    std::array<std::vector<const Theme*>, 2> m_rows; // per kind, taken at each opening
    std::unique_ptr<BottomBar> m_bar;
    std::unique_ptr<TipsWnd> m_notice;
    // Children of the content while it is open.
    std::array<engine::GList*, 2> m_lists {};
    engine::Controller* m_model = nullptr;
    engine::GButton* m_randomBtn = nullptr;
    // Flights outlive the content; they check this first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
