#pragma once
// TipsWnd (package "PT"): the notice of a newly won theme (a frame or a
// background), with its thumbnail. However it closes (its button, a tap
// outside, the back key), the theme is put in use in its own kind and
// ThemeChanged lets an open board show it at once.
//
// Two ways lead here: the theme window's random draw (the theme is owned and
// in use already) and the theme a level start offers (it becomes owned here).

#include "game/ui/BaseWnd.h"

class TipsWnd final : public BaseWnd {
public:
    static constexpr const char* TitleKey = "恭喜!";
    static constexpr const char* OkKey = "好的";
    static constexpr const char* NewBackgroundKey = "获得一个新的背景!";
    static constexpr const char* NewFrameKey = "获得一个新的画框!";

    std::string _PkgName() const override { return "PT"; }
    std::string _WndName() const override { return "TipsWnd"; }
    bool OnOpen() override;
    void ChangeLge() override;
    void Close() override;

    // Announces theme `id` (a row of the theme table) in the open window.
    void SetValue(int id);
    int Announced() const { return m_id; }

private:
    void ShowTheme();

    int m_id = -1;
    bool m_applied = false; // the theme was put in use for this announcement
};
