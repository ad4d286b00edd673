/*
 * Finds effect records by key, name or URL. The name and URL searches walk the list from GetDatas
 * and compare whole strings, case included; when GetDatas gives no list they report no match.
 */
#include "game/config/EffectManager.h"

#include "game/config/PerRunInstance.h"

EffectManager& EffectManager::Instance()
{
    static PerRunInstance<EffectManager> instance;
    return instance.Get();
}

const Effect* EffectManager::GetSingleData(int key) { return As<Effect>(Instance().Get(key)); }

std::optional<std::vector<const Effect*>> EffectManager::GetDatas() { return AsList<Effect>(Instance().Load()); }

bool EffectManager::Exsit(std::string_view url)
{
    if (const auto all = GetDatas()) {
        for (const Effect* effect : *all) {
            if (effect->URL == url)
                return true;
        }
    }
    return false;
}

const Effect* EffectManager::LoadByName(std::string_view name)
{
    // The first match in list order wins, so a later record with the same Name is not returned.
    if (const auto all = GetDatas()) {
        for (const Effect* effect : *all) {
            if (effect->Name == name)
                return effect;
        }
    }
    return nullptr;
}
