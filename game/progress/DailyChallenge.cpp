#include "game/progress/DailyChallenge.h"

#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "game/core/DateUtils.h"

#include <algorithm>

namespace {

engine::KeyValueStore* Store()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? &run->Store() : nullptr;
}

} // namespace

int DailyChallenge::LastDay()
{
    engine::KeyValueStore* store = Store();
    const int today = DateUtils::DayOfYear();
    return store ? store->GetInt(DayKey).value_or(today) : today;
}

int DailyChallenge::StoredIndex()
{
    engine::KeyValueStore* store = Store();
    return std::clamp(store ? store->GetInt(IndexKey).value_or(0) : 0, 0, CycleDays);
}

int DailyChallenge::TodayIndex()
{
    const int gap = DateUtils::DaysBetween(LastDay(), DateUtils::DayOfYear());
    const int index = StoredIndex();
    if (gap > 1 || (gap == 1 && index == CycleDays))
        return 0;
    return index;
}

bool DailyChallenge::DoneToday()
{
    return DateUtils::DaysBetween(LastDay(), DateUtils::DayOfYear()) == 0 && StoredIndex() != 0;
}

int DailyChallenge::PlayIndex()
{
    const int index = TodayIndex();
    return index >= CycleDays ? 0 : index;
}

int DailyChallenge::GetChallengeReward() { return Cycle[static_cast<std::size_t>(PlayIndex())].value; }

int DailyChallenge::GetChallengeRewardKind() { return Cycle[static_cast<std::size_t>(PlayIndex())].kind; }

void DailyChallenge::DoneChallenge()
{
    engine::KeyValueStore* store = Store();
    if (!store)
        return;
    const int next = PlayIndex() + 1;
    store->SetInt(DayKey, DateUtils::DayOfYear());
    store->SetInt(IndexKey, next);
}
