/*
 * Play takes a pooled instance and asks Show to put its view on the UI root; only a sparkle that
 * got shown waits for the return timer, a failed one goes back at once. The view belongs to the UI
 * tree while it is on show, so the instance keeps just a weak reference and takes ownership back
 * for each replay.
 */
#include "game/effects/TouchSparkle.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIPackage.h"
#include "game/core/PoolManager.h"
#include "game/ui/UIUtils.h"
#include "game/effects/PoolReturnTimer.h"

void TouchSparkle::Play(float x, float y, float)
{
    TouchSparkle* sparkle = PoolManager::Take<TouchSparkle>();
    if (sparkle->Show({ x, y }))
        PoolReturnTimer::After(SecondsInUse, sparkle);
    else
        PoolManager::Release(sparkle);
}

bool TouchSparkle::Show(engine::Vec2 at)
{
    engine::Runtime* run = engine::Runtime::Current();
    engine::GRoot* root = run ? run->UiRoot() : nullptr;
    if (!root)
        return false;
    std::unique_ptr<engine::GObject> owned;
    if (engine::GObject* view = m_view.Get()) {
        if (engine::GComponent* parent = view->Parent())
            owned = parent->RemoveChild(view);
    }
    // Reached on the first play and also when the old view is gone or no longer has a parent.
    if (!owned) {
        std::unique_ptr<engine::GComponent> made = engine::UIPackage::CreateObject("UtilsPkg", "fasan");
        if (!made)
            return false;
        UIUtils::SetRenderLayer(made.get(), RenderLayer);
        // Taken before the move, while made still points at the view.
        m_view = made->WeakRef();
        owned = std::move(made);
    }
    owned->SetPosition(at);
    owned->SetTouchable(false);
    engine::GComponent* component = root->AddChild(std::move(owned))->AsComponent();
    if (engine::Transition* show = component->GetTransition("show"))
        show->Play();
    return true;
}

void TouchSparkle::Destroy()
{
    if (engine::GObject* view = m_view.Get()) {
        if (engine::GComponent* parent = view->Parent())
            parent->RemoveChild(view);
    }
    delete this;
}
