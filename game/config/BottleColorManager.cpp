/*
 * Gives typed access to the colour records; both lookups go through Instance, which PerRunInstance
 * makes again once a new run has started.
 */
#include "game/config/BottleColorManager.h"

#include "game/config/PerRunInstance.h"

BottleColorManager& BottleColorManager::Instance()
{
    static PerRunInstance<BottleColorManager> instance;
    return instance.Get();
}

const BottleColor* BottleColorManager::GetSingleData(int key) { return As<BottleColor>(Instance().Get(key)); }

std::optional<std::vector<const BottleColor*>> BottleColorManager::GetDatas() { return AsList<BottleColor>(Instance().Load()); }
