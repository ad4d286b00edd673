/*
 * Answers keyed and whole-list reads from one shared table instance, casting the base records to
 * SpecialPuzzle; a failed load gives null or std::nullopt.
 */
#include "game/config/SpecialPuzzleManager.h"

#include "game/config/PerRunInstance.h"

SpecialPuzzleManager& SpecialPuzzleManager::Instance()
{
    static PerRunInstance<SpecialPuzzleManager> instance;
    return instance.Get();
}

const SpecialPuzzle* SpecialPuzzleManager::GetSingleData(int key) { return As<SpecialPuzzle>(Instance().Get(key)); }

std::optional<std::vector<const SpecialPuzzle*>> SpecialPuzzleManager::GetDatas() { return AsList<SpecialPuzzle>(Instance().Load()); }
