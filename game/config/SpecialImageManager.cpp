/*
 * Looks a picture up by wrapped index, which relies on the keys running from 1 to n without gaps.
 */
#include "game/config/SpecialImageManager.h"

const SpecialImage* SpecialImageManager::GetSingleData(int i)
{
    const auto records = GetDatas();
    if (!records || records->empty())
        return nullptr;
    const long long n = static_cast<long long>(records->size());
    // The remainder keeps the sign of i: with n = 5, i = -1 gives -1, then 4, so key 5.
    const long long wrapped = ((i % n) + n) % n;
    return Table<SpecialImage>::GetSingleData(static_cast<int>(wrapped + 1));
}
