/*
 * Keeps one map of theme ids to statuses and saves it after each change. Select and Add first
 * lower the table's owned themes to Owned and then write the one given, so at most one table theme
 * ends up InUse. GrantRandom draws from the table's themes missing in the map and goes through
 * Add.
 */
#include "game/progress/ThemeCollection.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/config/ThemeManager.h"
#include "game/progress/ProgressStorage.h"

ThemeCollection::ThemeCollection(std::string key, int themeType, int defaultTheme)
    : m_key(std::move(key)), m_themeType(themeType), m_defaultTheme(defaultTheme),
      m_themes { { defaultTheme, InUse } }
{
}

void ThemeCollection::Load()
{
    m_themes = ProgressStorage::ReadMap(m_key, OrderedIntMap { { m_defaultTheme, InUse } }, StoreRoute::Buffered);
}

int ThemeCollection::InUseTheme() const
{
    for (const OrderedIntMap::Entry& entry : m_themes.Entries()) {
        if (entry.value == InUse)
            return entry.key;
    }
    return -1;
}

void ThemeCollection::Select(int id, int status)
{
    // The reset must come first, or it would undo the new status: from {1:2, 3:1}, Select(3,
    // InUse) passes through {1:1, 3:1} to {1:1, 3:2}.
    MarkTableThemesOwned();
    m_themes.Set(id, status);
    Save();
}

bool ThemeCollection::Add(int id, int status)
{
    // Tested before the reset, so a refused theme leaves the one in use alone.
    if (m_themes.Contains(id)) {
        engine::Log::Error(m_key + " 已拥有主题：" + std::to_string(id));
        return false;
    }
    MarkTableThemesOwned();
    m_themes.Insert(id, status);
    Save();
    return true;
}

int ThemeCollection::GrantRandom()
{
    std::vector<int> notOwned;
    for (const Theme* theme : ThemeManager::GetDatas(m_themeType)) {
        if (!m_themes.Contains(theme->_ID))
            notOwned.push_back(theme->_ID);
    }
    if (notOwned.empty())
        return -1;
    engine::Runtime* run = engine::Runtime::Current();
    // Without a current Runtime the first theme not owned is taken.
    const int pick = run ? run->GetRandom().Range(0, static_cast<int>(notOwned.size())) : 0;
    Add(notOwned[pick], InUse);
    return notOwned[pick];
}

// Themes outside the table keep their status: only the table's are reset.
void ThemeCollection::MarkTableThemesOwned()
{
    for (const Theme* theme : ThemeManager::GetDatas(m_themeType)) {
        // Set adds an id that is new, so without this test the whole table would become owned.
        if (m_themes.Contains(theme->_ID))
            m_themes.Set(theme->_ID, Owned);
    }
}

void ThemeCollection::Save() const { ProgressStorage::WriteMap(m_key, m_themes, StoreRoute::Buffered); }
