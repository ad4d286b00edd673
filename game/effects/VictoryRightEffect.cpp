/*
 * Play passes path, layer and duration to a pooled instance and flips the sign of y; Reset does
 * nothing while there is no view.
 */
#include "game/effects/VictoryRightEffect.h"

#include "engine/fx/ParticleView.h"
#include "game/core/PoolManager.h"

void VictoryRightEffect::Play(float x, float y, float sx, float sy)
{
    PoolManager::Take<VictoryRightEffect>()->PlayAt({ AssetPath, RenderLayer, SecondsInUse }, { x, -y }, { sx, sy });
}

void VictoryRightEffect::Reset()
{
    if (engine::ParticleView* view = View()) {
        view->Clear();
        view->SetVisible(false);
    }
}
