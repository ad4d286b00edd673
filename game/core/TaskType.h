#pragma once
// TaskType: the player actions that tasks count. Every module reports them with
// MessageId::TaskProgress; the numbers are the "bType" column of the task table.

#include <cstdint>

enum class TaskType : std::int32_t {
    Daily_Login = 1,        // start-up, once per run
    Daily_Ads = 2,          // a rewarded video paid out
    Daily_Share = 3,        // the share action ran
    Daily_PlayGame = 4,     // a level cleared for the first time, or restarted
    Daily_Tools = 5,        // not sent
    Daily_GetCoin = 6,      // coins were added (amount added)
    Youtube = 7,            // the video channel was opened
    Download = 8,           // a promoted game the player tapped is installed
    LJ_Login = 11,          // once per calendar day at start-up
    LJ_Time = 12,           // every full minute of running time
    LJ_UseCoin = 13,        // coins were spent (amount spent)
    LJ_LookAds = 14,        // with Daily_Ads
    LJ_Continue = 15,       // not sent
    LJ_CompleteDaily = 16,  // a daily task reached its target
    CompleteLv = 17,        // a main level cleared for the first time
    CompleteChange = 18,    // not sent
    CompletePlayGame = 19,  // with CompleteLv
    UpLevel = 21,           // not sent
    // Kinds of the task table's shared format that this game never sends.
    Max_MixScore = 101,
    LJ_BackTools = 102,
    LJ_Bom = 103,
    LJ_Switch = 104,
    LJ_MixNum = 105,
    Max_Score = 106,
    Bom_Block = 107,
    UnLock = 108,
    UseTips = 109,
    UseRefash = 110,
    UseAddBlock = 111,
    OpenPig = 112,
    QubixScore = 113,
};
