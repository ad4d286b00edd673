/*
 * Play starts a pooled instance with y negated, so y = -300 lands 300 below the top; Reset empties
 * and hides its view.
 */
#include "game/effects/VictoryLeftEffect.h"

#include "engine/fx/ParticleView.h"
#include "game/core/PoolManager.h"

void VictoryLeftEffect::Play(float x, float y, float sx, float sy)
{
    PoolManager::Take<VictoryLeftEffect>()->PlayAt({ AssetPath, RenderLayer, SecondsInUse }, { x, -y }, { sx, sy });
}

void VictoryLeftEffect::Reset()
{
    if (engine::ParticleView* view = View()) {
        view->Clear();
        view->SetVisible(false);
    }
}
