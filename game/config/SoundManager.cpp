/*
 * Reads sounds through one shared table instance: by key through its index, by name or URL by
 * scanning the loaded list in file order.
 */
#include "game/config/SoundManager.h"

#include "game/config/PerRunInstance.h"

SoundManager& SoundManager::Instance()
{
    static PerRunInstance<SoundManager> instance;
    return instance.Get();
}

const Sound* SoundManager::GetSingleData(int key) { return As<Sound>(Instance().Get(key)); }

std::optional<std::vector<const Sound*>> SoundManager::GetDatas() { return AsList<Sound>(Instance().Load()); }

bool SoundManager::Exsit(std::string_view url)
{
    // A table that failed to load also ends in false, so false alone does not prove the URL
    // absent.
    if (const auto all = GetDatas()) {
        for (const Sound* sound : *all) {
            if (sound->URL == url)
                return true;
        }
    }
    return false;
}

const Sound* SoundManager::GetSingleData(std::string_view name)
{
    if (const auto all = GetDatas()) {
        for (const Sound* sound : *all) {
            if (sound->Name == name)
                return sound;
        }
    }
    return nullptr;
}
