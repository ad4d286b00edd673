/*
 * Plays a pooled burst whose asset path comes from the effects table; without its row, the effect
 * goes straight back unplayed.
 */
#include "game/effects/SprayEffect.h"

#include "game/config/EffectManager.h"
#include "game/core/PoolManager.h"

void SprayEffect::Play(float x, float y, float, float sx, float sy)
{
    SprayEffect* effect = PoolManager::Take<SprayEffect>();
    const Effect* row = EffectManager::LoadByName(EffectName);
    if (!row) {
        PoolManager::Release(effect);
        return;
    }
    effect->PlayAt({ row->URL, RenderLayer, SecondsInUse }, { x, y }, { sx / SceneScale, sy / SceneScale });
}
