#pragma once
// ThemeCollection: the player's themes of one kind (backgrounds or frames):
// theme id -> status, 1 owned, 2 owned and in use, kept under one key through
// the buffered preferences. The kind is the theme table's _Type (1 background,
// 0 frame); the default collection owns and uses one theme and is written only
// when it first changes.

#include "game/progress/OrderedIntMap.h"

#include <string>

class ThemeCollection {
public:
    static constexpr int Owned = 1;
    static constexpr int InUse = 2;

    ThemeCollection(std::string key, int themeType, int defaultTheme);

    // Reads the stored map (the default when absent, empty or unparsable).
    void Load();
    // The first theme, in the order they were added, whose status is InUse; -1 if none.
    int InUseTheme() const;
    // Marks every owned theme of the table Owned, then sets `id` to `status`
    // (adding it when new) and saves.
    void Select(int id, int status);
    // Adds a theme not owned yet (after the same reset) and saves. A theme
    // already owned is a caller's mistake: false, logged, nothing changes.
    bool Add(int id, int status);
    // Grants a random theme of the table not owned yet, in use: its id, or -1
    // (nothing changes) when every theme of the kind is owned.
    int GrantRandom();
    int OwnedCount() const { return m_themes.Count(); }
    const OrderedIntMap& Themes() const { return m_themes; }

private:
    void MarkTableThemesOwned();
    void Save() const;

    std::string m_key;
    int m_themeType;
    int m_defaultTheme;
    OrderedIntMap m_themes;
};
