/*
 * Adds a playing particle view to a window's content, which then owns it. The holder, the run and
 * the asset are all checked before the view is made, so a failure leaves the content unchanged.
 */
#include "game/effects/HolderEffect.h"

#include "engine/core/Runtime.h"
#include "engine/fx/ParticleAsset.h"
#include "engine/fx/ParticleView.h"
#include "engine/ui/GComponent.h"

#include <memory>
#include <string>

bool HolderEffect::Place(engine::GComponent& content, std::string_view holder, std::string_view assetPath)
{
    engine::GObject* place = content.FindDescendant(holder);
    engine::Runtime* run = engine::Runtime::Current();
    if (!place || !run)
        return false;
    const std::optional<engine::ParticleAsset> asset = engine::ParticleAsset::Load(assetPath);
    if (!asset)
        return false;
    auto view = std::make_unique<engine::ParticleView>();
    view->SetName(std::string(holder) + "Effect");
    view->SetAsset(*asset, run->GetRandom());
    view->SetTouchable(false);
    // Goes through global space because the holder may be nested deeper than the view, which is a
    // direct child of the content.
    view->SetPosition(content.GlobalToLocal(place->LocalToGlobal({ place->Width() * 0.5f, place->Height() * 0.5f })));
    engine::ParticleView* placed = static_cast<engine::ParticleView*>(content.AddChild(std::move(view)));
    placed->Play();
    return true;
}
