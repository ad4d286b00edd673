#pragma once
// DailyChallenge: the nine-day cycle of the daily challenge. Finishing a
// day's challenge on the next calendar day moves the cycle on; missing a day
// starts it again from day 1, and so does the day after day 9. State, stored
// straight to the key-value store:
//
//   "_ChallengeIndex"  the cycle day to play next, 0 to 9 (9: the cycle is done)
//   "_ChallengeDay"    the day of the year a challenge was last finished
//                      (default: today)
//
// The day index for today, from the stored one (days compared across New
// Year: 31 December -> 1 January is the next day):
//
//   days since the last finish   stored index   today's index   done today
//   0                            i              i               i != 0
//   1                            9              0               no
//   1                            i < 9          i               no
//   2 or more                    any            0               no
//
// The reward table is never read at index 9: a cycle that is done restarts.

#include <array>

class DailyChallenge {
public:
    static constexpr const char* DayKey = "_ChallengeDay";
    static constexpr const char* IndexKey = "_ChallengeIndex";
    static constexpr int CycleDays = 9;
    static constexpr int KindCoins = 1;
    static constexpr int KindTips = 2;

    struct Reward {
        int kind;  // KindCoins or KindTips
        int value; // coins or tips
    };
    static constexpr std::array<Reward, CycleDays> Cycle { {
        { KindCoins, 25 }, { KindCoins, 25 }, { KindTips, 1 },
        { KindCoins, 25 }, { KindCoins, 25 }, { KindTips, 2 },
        { KindCoins, 25 }, { KindCoins, 25 }, { KindTips, 3 },
    } };

    // Today's position in the cycle (0 to 9, see the table).
    static int TodayIndex();
    // Today's challenge is finished (the window counts down to midnight).
    static bool DoneToday();

    // The reward of today's challenge, for the level-complete window.
    static int GetChallengeReward();
    static int GetChallengeRewardKind();
    // Records today's challenge as finished: today's day, today's index + 1.
    static void DoneChallenge();

private:
    static int LastDay();
    static int StoredIndex();
    // Today's index where a reward is read: a finished cycle starts again.
    static int PlayIndex();
};
