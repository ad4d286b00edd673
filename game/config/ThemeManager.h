#pragma once
// ThemeManager: the "Theme" table of backgrounds and frames.

#include "game/config/Table.h"
#include "game/config/Theme.h"

#include <vector>

class ThemeManager : public Table<Theme> {
public:
    using Table<Theme>::GetDatas;
    // The records whose _Type is `type`, in file order (empty when none or not loaded).
    static std::vector<const Theme*> GetDatas(int type);
};
