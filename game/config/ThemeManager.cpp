#include "game/config/ThemeManager.h"

#include "game/config/PerRunInstance.h"

ThemeManager& ThemeManager::Instance()
{
    static PerRunInstance<ThemeManager> instance;
    return instance.Get();
}

const Theme* ThemeManager::GetSingleData(int key) { return As<Theme>(Instance().Get(key)); }

std::optional<std::vector<const Theme*>> ThemeManager::GetDatas() { return AsList<Theme>(Instance().Load()); }

std::vector<const Theme*> ThemeManager::GetDatas(int type)
{
    std::vector<const Theme*> matching;
    if (const auto all = GetDatas()) {
        for (const Theme* theme : *all) {
            if (theme->_Type == type)
                matching.push_back(theme);
        }
    }
    return matching;
}
