/*
 * Wires one game together and tells how far it has come. The constructor makes the services, sets
 * them on the Runtime and adds MainScript last, when all it may ask for is in place; the
 * destructor takes down what refers to others first. The newest window in WindowMgr decides both
 * readiness checks, and IsPlayable builds on IsInteractive.
 */
#include "app/GameSession.h"

#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/Transition.h"
#include "game/MainScript.h"
#include "game/puzzle/GameWnd.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"
#include "game/ui/BaseWnd.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include <cmath>

namespace {

engine::RectF ViewportOf(const engine::Renderer& renderer)
{
    int width = 0, height = 0;
    renderer.OutputSize(width, height);
    return engine::Viewport(width, height).Area();
}

bool OpenTransitionPlaying(const engine::GComponent& content)
{
    // A transition the window does not have is skipped, so a window with neither counts as fully
    // open.
    for (const char* name : {"up_in", "left_in"}) {
        const engine::Transition* transition = content.GetTransition(name);
        if (transition && transition->IsPlaying())
            return true;
    }
    return false;
}

} // namespace

GameSession::GameSession(const SessionSetup& setup)
    : m_workers(std::make_unique<engine::TaskPool>())
    , m_renderer(setup.renderer)
    , m_random(setup.seed)
    , m_resources(setup.assetRoots)
    , m_text(m_workers.get())
    , m_runtime(setup.clock, m_random, setup.store, m_resources)
    , m_folders(setup.streamingAssetsDir, setup.dataDir)
{
    m_root = std::make_unique<engine::GRoot>(m_resources, &m_text);
    m_runtime.SetUiRoot(m_root.get());
    m_runtime.SetText(&m_text);
    m_runtime.SetAudio(&setup.audio);
    m_runtime.SetSystem(&setup.system);
    m_runtime.SetWorkers(m_workers.get());
    m_resources.SetWorkers(m_workers.get());
    m_host = std::make_unique<engine::HostObject>(MainScript::HostName, m_runtime);
    m_frames = std::make_unique<FrameStep>(m_runtime, *m_host, m_root.get(), &m_renderer, setup.raster);
    m_input = std::make_unique<InputRouter>(*m_root);
    m_input->SetBackKeyHandler([] {
        // Looked up at each press, not captured, since no WindowMgr need exist when the handler is
        // set.
        if (WindowMgr* windows = WindowMgr::Current())
            windows->BackKey();
    });
    // The layout must know the output before the game asks for the screen.
    m_frames->FitOutput();
    // The lambda captures this and reads the renderer's size at each call, so a later resize is
    // seen.
    m_host->AddComponent(std::make_unique<MainScript>(
        [this] { return ScreenPixels{ViewportWidth(), ViewportHeight()}; }));
}

GameSession::~GameSession()
{
    // The game's windows live in the UI root: the host object goes first.
    m_input.reset();
    // FrameStep refers to both the host object and the root, so it goes before them.
    m_frames.reset();
    m_host.reset();
    m_root.reset();
    // Runtime and Resources are members that outlive this body, so they let go of the pool before
    // it is destroyed.
    m_runtime.SetWorkers(nullptr);
    m_resources.SetWorkers(nullptr);
    m_workers.reset();
}

// Rounded, not cut: an area 562.5 wide gives 563, where a bare cast would give 562.
int GameSession::ViewportWidth() const { return static_cast<int>(std::lround(ViewportOf(m_renderer).w)); }

int GameSession::ViewportHeight() const { return static_cast<int>(std::lround(ViewportOf(m_renderer).h)); }

bool GameSession::Screenshot(const std::string& file)
{
    // Drawing comes first because with Raster::WhenRead the frames run so far were not rasterised,
    // and the renderer would hold an older picture.
    return m_frames->DrawCurrent() && m_renderer.Screenshot(file);
}

bool GameSession::IsInteractive() const
{
    const WindowMgr* manager = WindowMgr::Current();
    if (!manager || manager->Windows().empty())
        return false;
    const IWindow* top = manager->Windows().back();
    const engine::GComponent* content = top->GetContent();
    if (top->_WndName() == "SplashWnd" || !content || !content->IsShown() || OpenTransitionPlaying(*content))
        return false;
    const auto* window = dynamic_cast<const BaseWnd*>(top);
    // A window that is no BaseWnd has no occluder and passes; an occluder blocks only while it is
    // touchable itself.
    const engine::GComponent* occluder = window ? window->Occluder() : nullptr;
    return !occluder || !occluder->Touchable();
}

bool GameSession::IsPlayable() const
{
    if (!IsInteractive())
        return false;
    // Current() and back() need no test here, as IsInteractive has just found a manager with an
    // open window.
    const auto* board = dynamic_cast<const GameWnd*>(WindowMgr::Current()->Windows().back());
    if (!board)
        return true;
    const PieceLayout* layout = board->Layout();
    if (!layout || !board->LayoutComponent() || board->LoadNotice().IsShown())
        return false;
    for (int i = 0; i < layout->Count(); ++i) {
        if (!(*layout)[i].IsIdle())
            return false;
    }
    return true;
}
