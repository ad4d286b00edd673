#include "game/progress/ProgressStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "game/core/PlayerPrefsMgr.h"

namespace {

engine::KeyValueStore* RunStore()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? &run->Store() : nullptr;
}

} // namespace

std::string ProgressStorage::BackupKey(std::string_view key) { return std::string(key) + ".bad"; }

int ProgressStorage::ReadInt(std::string_view key, int defaultValue, StoreRoute route)
{
    if (route == StoreRoute::Buffered)
        return PlayerPrefsMgr::GetInt(key, defaultValue);
    engine::KeyValueStore* store = RunStore();
    return store ? store->GetInt(key).value_or(defaultValue) : defaultValue;
}

void ProgressStorage::WriteInt(std::string_view key, int value, StoreRoute route)
{
    if (route == StoreRoute::Buffered) {
        PlayerPrefsMgr::SetInt(key, value);
        return;
    }
    if (engine::KeyValueStore* store = RunStore(); !store || !store->SetInt(key, value))
        engine::Log::Error("存档写入失败：" + std::string(key));
}

bool ProgressStorage::WriteIntsTogether(const std::vector<std::pair<std::string, int>>& values)
{
    std::vector<engine::KeyValueStore::Entry> batch;
    for (const auto& [key, value] : values)
        batch.push_back({ key, value });
    engine::KeyValueStore* store = RunStore();
    if (store && store->WriteBatch(batch))
        return true;
    for (const auto& [key, value] : values)
        engine::Log::Error("存档写入失败：" + key);
    return false;
}

std::string ProgressStorage::ReadString(std::string_view key, StoreRoute route)
{
    if (route == StoreRoute::Buffered)
        return PlayerPrefsMgr::GetString(key);
    engine::KeyValueStore* store = RunStore();
    return store ? store->GetString(key).value_or(std::string()) : std::string();
}

OrderedIntMap ProgressStorage::ReadMap(std::string_view key, OrderedIntMap fallback, StoreRoute route)
{
    const std::string text = ReadString(key, route);
    if (text.empty())
        return fallback;
    std::optional<OrderedIntMap> map = OrderedIntMap::FromJson(text);
    if (!map) {
        BackUp(key, text);
        return fallback;
    }
    return std::move(*map);
}

void ProgressStorage::WriteMap(std::string_view key, const OrderedIntMap& map, StoreRoute route)
{
    const std::string text = map.ToJson();
    if (route == StoreRoute::Buffered) {
        PlayerPrefsMgr::SetString(key, text);
        return;
    }
    if (engine::KeyValueStore* store = RunStore(); !store || !store->SetString(key, text))
        engine::Log::Error("存档写入失败：" + std::string(key));
}

void ProgressStorage::BackUp(std::string_view key, std::string_view badText)
{
    // Straight to the store: the copy must survive even if the run ends now.
    const std::string backupKey = BackupKey(key);
    engine::KeyValueStore* store = RunStore();
    if (store && store->SetString(backupKey, badText))
        engine::Log::Error("存档数据无法解析，已改用默认值：" + std::string(key) + "，原文保存在 " + backupKey);
    else
        engine::Log::Error("存档数据无法解析，已改用默认值：" + std::string(key) + "，原文未能保存");
}
