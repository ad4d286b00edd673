/*
 * Groups the task table's rows into achievements with tiers sorted by level, and finds where a
 * count stands among them. Both lookups walk the tiers in that order and rely on targets rising
 * with the level.
 */
#include "game/social/AchievementTiers.h"

#include "game/config/TaskManager.h"

#include <algorithm>

std::vector<AchievementTiers> AchievementTiers::FromTaskTable()
{
    std::vector<AchievementTiers> found;
    for (const Task* task : TaskManager::GetDatas().value_or(std::vector<const Task*>{})) {
        if (task->achievement.empty())
            continue;
        auto same = std::find_if(found.begin(), found.end(), [task](const AchievementTiers& a) { return a.name == task->achievement; });
        if (same == found.end()) {
            found.push_back(AchievementTiers{task->achievement, task->Name, {}});
            // push_back may move the elements, so the iterator is taken afresh. The title comes
            // from the achievement's first row.
            same = found.end() - 1;
        }
        same->tiers.push_back(Tier{task->lv, task->IntParams, task->Desc});
    }
    for (AchievementTiers& achievement : found)
        std::stable_sort(achievement.tiers.begin(), achievement.tiers.end(), [](const Tier& a, const Tier& b) { return a.level < b.level; });
    return found;
}

int AchievementTiers::LevelReached(std::int64_t count) const
{
    int level = 0;
    for (const Tier& tier : tiers) {
        // Later matches overwrite earlier ones: with targets 10, 50 and 100 for levels 1 to 3, a
        // count of 60 gives level 2.
        if (count >= tier.target)
            level = tier.level;
    }
    return level;
}

const AchievementTiers::Tier& AchievementTiers::NextTier(std::int64_t count) const
{
    for (const Tier& tier : tiers) {
        if (count < tier.target)
            return tier;
    }
    // Needs at least one tier, which FromTaskTable ensures by adding one as soon as it creates an
    // entry.
    return tiers.back();
}
