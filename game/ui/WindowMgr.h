#pragma once
// WindowMgr: the window layer (one full-screen component on the UI root that
// holds every window's content) and the list of open windows in opening
// order. Every frame it ticks the open windows, sends the top window's banner
// mask (every 100 ms) and reports idling; it forwards coin and language
// changes to every open window, and answers clicks in the layer with the
// common click sound, a short vibration and the touch effect.
//
// Banner decision (TopWindow), walking the list from the newest window:
//   list (byte)                 decides
//   A 4, B 255                  A: 255 means "as the window below"
//   A 255, B 255                A: the oldest window decides whatever its byte
//   A 4, B 6, C 255, D 255      B
//
// Idle: after 30000 ms without a touch on the layer WindowIdle is sent and
// the counter steps back 2200 ms, so it repeats every 2200 ms until a touch.
//
// Keys: the UI root's keys go to the window on top (IWindow::OnKey); what it
// leaves moves the focus over its buttons (ButtonFocus). A key counts as a
// touch for idling. A window that blocks input gets no keys either.

#include "engine/core/Geometry.h"
#include "engine/core/ScopedCurrent.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"
#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"
#include "game/ui/ButtonFocus.h"
#include "game/ui/TouchEffectHook.h"

#include <memory>
#include <vector>

class IWindow;

class WindowMgr final : public MessageModule, public IModule, public ITickable, public engine::ScopedCurrent<WindowMgr> {
public:
    static constexpr int BannerPeriodMs = 100;
    static constexpr int IdleLimitMs = 30000;
    static constexpr int IdleRepeatMs = 2200;
    static constexpr const char* ClickSound = "通用-点击（界面）";
    static constexpr int ClickVibrateMs = 3;
    static constexpr int ClickVibrateAmplitude = 140;

    WindowMgr();
    ~WindowMgr() override;

    // The window manager of the run is its current one while it lives (ScopedCurrent).

    // Makes the layer and puts it on the run's UI root; answers CoinsChanged and LanguageChanged.
    void Init() override;
    void Release() override;
    bool Tick(int ms) override;

    // Puts `content` on top of the layer and appends `window` to the list
    // (once). Returns the content, now owned by the layer; null without a layer.
    engine::GComponent* Add(IWindow& window, std::unique_ptr<engine::GComponent> content);
    // Destroys the window's content and takes the window out of the list.
    void Remove(IWindow& window);
    // The window whose banner byte counts; null when no window is open.
    IWindow* TopWindow() const;
    // The open window drawn above the others (the keys go to it); null when none shows.
    IWindow* FrontWindow() const;
    // Whether a window took the key.
    bool OnKey(const engine::KeyEvent& key);
    ButtonFocus& Focus() { return m_buttonFocus; }
    // The phone's back key: the newest window decides what it does (close,
    // pause the level, ask to leave the game).
    void BackKey();

    const std::vector<IWindow*>& Windows() const { return m_windows; }
    bool Contains(const IWindow& window) const;
    engine::GComponent* Layer() const;
    bool IdleReported() const { return m_idleReported; }

private:
    void BindLayerEvents(engine::GComponent& layer);
    void ResetIdle();
    void OnLayerClick(engine::EventContext& context);
    void TickWindows(int ms);
    void UpdateBanner(int ms);
    void UpdateIdle(int ms);
    // A touch after idling hides the tutorial's hand (it is static, like the
    // hand itself, so no module is called).
    void HideFingerGuide();

    int m_idleCounter = 0;
    bool m_idleReported = false;
    int m_bannerCounter = 0;
    std::vector<IWindow*> m_windows; // borrowed: their modules own them
    engine::GObjectRef m_layer;      // owned by the UI root
    TouchEffectHook m_touchEffect;   // the run's hook: the effects register into it
    ButtonFocus m_buttonFocus;
};
