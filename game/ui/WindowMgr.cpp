/*
 * Keeps two orders of the open windows: the list, in opening order, and the layer's children, in
 * drawing order. Add and Remove change both; the back key and the banner go by the list, while
 * keys from the UI root go by drawing order. Tick runs the windows first, then the banner and idle
 * counters, and touches and keys set the idle counter back through ResetIdle. Init has to come
 * before Add, which refuses a window while there is no layer. The key handler and the layer's
 * listeners capture this object, so the destructor detaches them.
 */
#include "game/ui/WindowMgr.h"

#include "game/ui/FingerGuide.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/UIContext.h"
#include "game/config/LanguageMgr.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/Messages.h"
#include "game/ui/BaseWnd.h"
#include "game/ui/IAdsStatus.h"
#include "game/ui/IWindow.h"
#include "game/ui/TouchEffectHook.h"

#include <algorithm>

namespace {

std::uint8_t BannerByte(const IWindow& window)
{
    // A window without IAdsStatus counts as "as the window below", so it never decides the banner
    // unless it is the oldest.
    const auto* status = dynamic_cast<const IAdsStatus*>(&window);
    return status ? status->_CanShowAdsBanner() : IAdsStatus::BannerAsBelow;
}

} // namespace

WindowMgr::WindowMgr() = default;

WindowMgr::~WindowMgr()
{
    // The handler is cleared while the layer still has its parent, as the root is reached through
    // it.
    if (engine::GObject* layer = m_layer.Get()) {
        if (auto* root = dynamic_cast<engine::GRoot*>(layer->Parent()))
            root->Keys().SetHandler(nullptr);
        if (engine::GComponent* parent = layer->Parent())
            parent->RemoveChild(layer);
    }
}

void WindowMgr::Init()
{
    auto layer = std::make_unique<engine::GComponent>();
    layer->SetName("WindowLayer");
    layer->SetSize({ engine::GRoot::kDesignWidth, engine::GRoot::kDesignHeight });
    // The layer catches every touch of the design area, so idling and clicks
    // are seen even where no window lies.
    layer->SetOpaque(true);
    BindLayerEvents(*layer);
    engine::Runtime* run = engine::Runtime::Current();
    engine::GRoot* root = run ? run->UiRoot() : nullptr;
    if (root) {
        // Texts are drawn with the fonts of the player's language.
        root->Context().SetTextLanguage(LanguageMgr::GetLanguage());
        // The root owns the layer from here; the manager keeps a weak reference and asks it again
        // at each use.
        m_layer = root->AddChild(std::move(layer))->WeakRef();
        root->Keys().SetHandler([this](const engine::KeyEvent& key) { return OnKey(key); });
    } else {
        // The layer dies at the end of Init in this case, but the message handlers below are
        // registered all the same.
        engine::Log::Error("WindowMgr: no UI root, windows cannot open");
    }

    RegisterHandler<MessageId::CoinsChanged>([this](IntMessage& message) -> IntResult* {
        const int coins = message.Value;
        // The loop runs over a copy because a handler may open or close windows; Contains then
        // skips those closed by an earlier one.
        for (IWindow* window : std::vector<IWindow*>(m_windows)) {
            if (Contains(*window))
                window->OnCoinsChanged(coins);
        }
        return IntResult::Create(1);
    });
    RegisterHandler<MessageId::LanguageChanged>([this](SignalMessage&) -> IntResult* {
        engine::GComponent* layer = Layer();
        // The text language changes before the windows are told, so texts they set in ChangeLge
        // already meet the new one.
        if (engine::UIContext* ui = layer ? layer->Context() : nullptr)
            ui->SetTextLanguage(LanguageMgr::GetLanguage());
        for (IWindow* window : std::vector<IWindow*>(m_windows)) {
            if (Contains(*window))
                window->ChangeLge();
        }
        return IntResult::Create(1);
    });
}

// Only the message handlers go here; the layer stays until the destructor.
void WindowMgr::Release() { ClearHandlers(); }

void WindowMgr::BindLayerEvents(engine::GComponent& layer)
{
    auto reset = [this](engine::EventContext&) { ResetIdle(); };
    layer.OnTouchBegin().Add(reset);
    layer.OnTouchMove().Add(reset);
    layer.OnTouchEnd().Add(reset);
    layer.OnClick().Add([this](engine::EventContext& context) { OnLayerClick(context); });
}

void WindowMgr::ResetIdle()
{
    m_idleCounter = 0;
    // The hand is hidden only by the first touch or key after an idle report, not by each one.
    if (m_idleReported) {
        m_idleReported = false;
        HideFingerGuide();
    }
}

void WindowMgr::HideFingerGuide() { FingerGuide::HideHand(); }

void WindowMgr::OnLayerClick(engine::EventContext& context)
{
    // The layer's own listener is one of those counted: more means the click
    // hit something clickable on its way up.
    if (context.clickListenersPassed > 1) {
        MessageSender::Send<MessageId::PlaySound>(std::string_view(ClickSound));
        MessageSender::Send<MessageId::Vibrate>(ClickVibrateMs, ClickVibrateAmplitude);
    }
    // Root units are the touch's pixels over the content scale, letterbox taken off.
    TouchEffectHook::Play(context.position);
}

IWindow* WindowMgr::FrontWindow() const
{
    const engine::GComponent* layer = Layer();
    IWindow* front = nullptr;
    int frontIndex = -1;
    for (IWindow* window : m_windows) {
        const engine::GComponent* content = window->GetContent();
        // Hidden windows and those without content get -1, which never beats the starting -1, so
        // they cannot be in front.
        const int index = layer && content && content->IsShown() ? layer->GetChildIndex(content) : -1;
        if (index > frontIndex) {
            front = window;
            frontIndex = index;
        }
    }
    return front;
}

bool WindowMgr::OnKey(const engine::KeyEvent& key)
{
    // Comes before the early returns, so a key that no window takes still ends idling.
    ResetIdle();
    IWindow* front = FrontWindow();
    engine::GComponent* content = front ? front->GetContent() : nullptr;
    if (!content)
        return false;
    // A window closing or waiting on a claim holds its touches back with its occluder; keys too.
    const auto* window = dynamic_cast<const BaseWnd*>(front);
    const engine::GComponent* occluder = window ? window->Occluder() : nullptr;
    if (occluder && occluder->Touchable())
        return false;
    return front->OnKey(key) || m_buttonFocus.OnKey(*content, key);
}

bool WindowMgr::Tick(int ms)
{
    // The windows tick first, so the banner is decided on the list left after any of them closed.
    TickWindows(ms);
    UpdateBanner(ms);
    UpdateIdle(ms);
    return true;
}

void WindowMgr::TickWindows(int ms)
{
    // A window's tick may close windows (the splash closes itself).
    for (IWindow* window : std::vector<IWindow*>(m_windows)) {
        if (!Contains(*window))
            continue;
        if (auto* tickable = dynamic_cast<ITickable*>(window))
            tickable->Tick(ms);
    }
}

void WindowMgr::UpdateBanner(int ms)
{
    m_bannerCounter += ms;
    if (m_bannerCounter <= BannerPeriodMs)
        return;
    // The surplus is dropped: with ticks of 16 ms the mask goes out at 112 ms, and the count
    // starts again from 0.
    m_bannerCounter = 0;
    if (IWindow* top = TopWindow())
        MessageSender::Send<MessageId::SetBannerMask>(static_cast<int>(BannerByte(*top)));
}

void WindowMgr::UpdateIdle(int ms)
{
    m_idleCounter += ms;
    if (m_idleCounter <= IdleLimitMs)
        return;
    // At 30016 ms the counter falls to 27816, so the next report needs more than 2184 ms. At most
    // one report goes out per tick.
    m_idleCounter -= IdleRepeatMs;
    MessageSender::Send<MessageId::WindowIdle>();
    m_idleReported = true;
}

IWindow* WindowMgr::TopWindow() const
{
    if (m_windows.empty())
        return nullptr;
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) {
        if (BannerByte(**it) != IAdsStatus::BannerAsBelow)
            return *it;
    }
    return m_windows.front();
}

void WindowMgr::BackKey()
{
    // Takes the newest window even if it is hidden or covered, unlike OnKey, which asks
    // FrontWindow.
    if (!m_windows.empty())
        m_windows.back()->OnBackKey();
}

engine::GComponent* WindowMgr::Add(IWindow& window, std::unique_ptr<engine::GComponent> content)
{
    engine::GObject* layerObject = m_layer.Get();
    engine::GComponent* layer = layerObject ? layerObject->AsComponent() : nullptr;
    // On failure the content is destroyed with the parameter, and the window is not listed.
    if (!layer || !content) {
        engine::Log::Error("WindowMgr: cannot add window " + window._WndName());
        return nullptr;
    }
    auto* added = static_cast<engine::GComponent*>(layer->AddChild(std::move(content)));
    // A window added again keeps its old place in the list, though its new content is drawn on
    // top.
    if (!Contains(window))
        m_windows.push_back(&window);
    return added;
}

void WindowMgr::Remove(IWindow& window)
{
    // The content is asked from the window, so the window must still be alive here. One without
    // content is still taken off the list.
    if (engine::GComponent* content = window.GetContent()) {
        if (engine::GComponent* parent = content->Parent())
            parent->RemoveChild(content);
    }
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), &window), m_windows.end());
}

bool WindowMgr::Contains(const IWindow& window) const
{
    return std::find(m_windows.begin(), m_windows.end(), &window) != m_windows.end();
}

engine::GComponent* WindowMgr::Layer() const
{
    engine::GObject* layer = m_layer.Get();
    return layer ? layer->AsComponent() : nullptr;
}
