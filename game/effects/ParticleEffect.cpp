/*
 * Plays a particle asset through a view that is made on first use and kept for later ones. PlayAt
 * finds or makes the view, places and starts it, then hands the effect to PoolReturnTimer. The UI
 * root owns the view, and the effect keeps only a weak reference.
 */
#include "game/effects/ParticleEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fx/ParticleAsset.h"
#include "engine/fx/ParticleView.h"
#include "engine/ui/GRoot.h"
#include "game/core/PoolManager.h"
#include "game/effects/PoolReturnTimer.h"

#include <memory>

namespace {

engine::GRoot* UiRoot()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? run->UiRoot() : nullptr;
}

} // namespace

ParticleEffect::~ParticleEffect() = default;

engine::ParticleView* ParticleEffect::View() const
{
    return static_cast<engine::ParticleView*>(m_view.Get());
}

void ParticleEffect::Destroy()
{
    if (engine::GObject* view = m_view.Get()) {
        if (engine::GComponent* parent = view->Parent())
            parent->RemoveChild(view);
    }
    delete this;
}

bool ParticleEffect::PlayAt(const Setup& setup, engine::Vec2 rootPoint, engine::Vec2 scale)
{
    // An existing view is used as it is, so the asset path and render layer in `setup` count only
    // when a view is made.
    engine::ParticleView* view = View() ? View() : MakeView(setup);
    if (!view) {
        // The effect is back in its pool from here, so a caller that gets false must not use it
        // again.
        PoolManager::Release(this);
        return false;
    }
    view->SetVisible(true);
    view->SetPosition(rootPoint);
    view->SetScale(scale);
    view->Play();
    PoolReturnTimer::After(setup.secondsInUse, this);
    return true;
}

engine::ParticleView* ParticleEffect::MakeView(const Setup& setup)
{
    engine::GRoot* root = UiRoot();
    if (!root)
        return nullptr;
    // A failed load leaves m_view empty, so the next play tries again.
    const std::optional<engine::ParticleAsset> asset = engine::ParticleAsset::Load(setup.assetPath);
    if (!asset)
        return nullptr;
    auto view = std::make_unique<engine::ParticleView>();
    view->SetName(setup.assetPath);
    view->SetAsset(*asset, engine::Runtime::Current()->GetRandom());
    view->SetRenderLayer(setup.renderLayer);
    m_view = root->AddChild(std::move(view))->WeakRef();
    return View();
}
