#pragma once
// AchievementTiers: one achievement as the task table lists it (the rows with
// that name in their "achievement" column): its title and its tiers, each a
// level with the count to reach and the text that says so. The achievements
// window shows where the player's count stands among them.

#include <cstdint>
#include <string>
#include <vector>

struct AchievementTiers {
    struct Tier {
        int level = 0;
        std::int64_t target = 0;
        std::string desc; // a text key with "{0}" for the target
    };

    std::string name;  // "ach_levels"
    std::string title; // a text key
    std::vector<Tier> tiers; // by level, at least one

    // The achievements of the task table, in the order they first appear.
    static std::vector<AchievementTiers> FromTaskTable();

    // The highest level `count` has reached (0: none yet).
    int LevelReached(std::int64_t count) const;
    // The tier to reach next; the last one once all are reached.
    const Tier& NextTier(std::int64_t count) const;
};
