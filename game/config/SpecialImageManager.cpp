#include "game/config/SpecialImageManager.h"

#include "game/config/PerRunInstance.h"

SpecialImageManager& SpecialImageManager::Instance()
{
    static PerRunInstance<SpecialImageManager> instance;
    return instance.Get();
}

const SpecialImage* SpecialImageManager::GetSingleData(int i)
{
    const RecordList* records = Instance().Load();
    if (!records || records->empty())
        return nullptr;
    const long long n = static_cast<long long>(records->size());
    const long long wrapped = ((i % n) + n) % n;
    return As<SpecialImage>(Instance().Get(static_cast<int>(wrapped + 1)));
}

std::optional<std::vector<const SpecialImage*>> SpecialImageManager::GetDatas() { return AsList<SpecialImage>(Instance().Load()); }
