#pragma once
// ShowCoinWnd (package "Dollrow"): a coin reward shown as three pictures
// ("Good1".."Good3") that fly to the window's own coin counter 1.3, 1.4 and
// 1.5 s after it opens, shrinking on the way; each arrival rings, buzzes and
// pops the coin icon. "title" shows the title handed over, as it is. The
// window credits nothing: its opener does, when the callback says the
// animation is over.
//
// The callback runs exactly once, with true: when the last picture arrives
// (then the coin labels are refreshed), or when the window closes before
// that. The window closes once both its transition "show" has played and the
// last picture has arrived.

#include "game/core/Messages.h"
#include "game/ui/BaseWnd.h"

#include <memory>
#include <string>

class ShowCoinWnd final : public BaseWnd {
public:
    static constexpr const char* OpenSound = "Numfuse-宝石获得背景";
    static constexpr const char* ArriveSound = "通用-金币";
    static constexpr float FlightSeconds = 0.6f;
    static constexpr float ShrinkDelay = 0.4f;
    static constexpr float ShrinkSeconds = 0.2f;
    static constexpr int VibrateMs = 3;
    static constexpr int VibrateAmplitude = 140;

    // Before Open: whom to tell, and the title to show.
    void Setup(BoolCallback callback, std::string title);

    std::string _PkgName() const override { return "Dollrow"; }
    std::string _WndName() const override { return "ShowCoinWnd"; }
    bool IsOpaque() override { return false; }
    bool OnOpen() override;
    bool OnClose() override;

private:
    void Fly(const char* name, float delay, engine::Vec2 size, bool last);
    void Arrived(bool last);
    void Finish();
    void CloseWhenDone();

    BoolCallback m_callback;
    std::string m_title;
    bool m_shown = false;   // "show" has played
    bool m_arrived = false; // the last picture is there
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
