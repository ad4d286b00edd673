/*
 * Narrows the no-argument GetDatas() to one _Type by a linear scan that copies pointers, not
 * records.
 */
#include "game/config/ThemeManager.h"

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
