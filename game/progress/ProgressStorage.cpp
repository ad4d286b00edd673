/*
 * Sends typed reads and writes of progress keys to the buffered preferences or to the run's store,
 * as the caller's StoreRoute asks. Single straight writes meet in WriteStraight and straight reads
 * in ReadStraight; both look for a live StoreTransaction first, so a value written during one is
 * read back before it is committed. Maps travel as JSON text over the same two routes. A key
 * should be read by the route that writes it, or the reader may miss a value still pending in the
 * other.
 */
#include "game/progress/ProgressStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/progress/StoreTransaction.h"

#include <optional>
#include <type_traits>
#include <variant>

namespace {

engine::KeyValueStore* RunStore()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? &run->Store() : nullptr;
}

// A straight write: into the transaction in progress, else to the store now.
void WriteStraight(std::string_view key, engine::KeyValueStore::Value value)
{
    // No failure is logged on this path: the store's answer comes only with the transaction's
    // commit.
    if (StoreTransaction* transaction = StoreTransaction::Current()) {
        transaction->Add({ std::string(key), std::move(value) });
        return;
    }
    engine::KeyValueStore* store = RunStore();
    // get_if gives null unless the value is an int; it is then taken as a string.
    const int* number = std::get_if<int>(&value);
    const bool written = store && (number ? store->SetInt(key, *number) : store->SetString(key, std::get<std::string>(value)));
    if (!written)
        engine::Log::Error("存档写入失败：" + std::string(key));
}

// What a straight read finds: a value still waiting in the transaction, else the store's.
template <class T>
std::optional<T> ReadStraight(std::string_view key)
{
    if (const StoreTransaction* transaction = StoreTransaction::Current()) {
        if (const engine::KeyValueStore::Value* waiting = transaction->Find(key)) {
            const T* value = std::get_if<T>(waiting);
            // A waiting value hides the store's even when its type differs: a string waiting where
            // an int is asked for reads as absent, so ReadInt returns its default.
            return value ? std::optional<T>(*value) : std::nullopt;
        }
    }
    engine::KeyValueStore* store = RunStore();
    if (!store)
        return std::nullopt;
    if constexpr (std::is_same_v<T, int>)
        return store->GetInt(key);
    else
        return store->GetString(key);
}

} // namespace

std::string ProgressStorage::BackupKey(std::string_view key) { return std::string(key) + ".bad"; }

int ProgressStorage::ReadInt(std::string_view key, int defaultValue, StoreRoute route)
{
    if (route == StoreRoute::Buffered)
        return PlayerPrefsMgr::GetInt(key, defaultValue);
    return ReadStraight<int>(key).value_or(defaultValue);
}

void ProgressStorage::WriteInt(std::string_view key, int value, StoreRoute route)
{
    if (route == StoreRoute::Buffered)
        PlayerPrefsMgr::SetInt(key, value);
    else
        WriteStraight(key, value);
}

bool ProgressStorage::WriteIntsTogether(const std::vector<std::pair<std::string, int>>& values)
{
    std::vector<engine::KeyValueStore::Entry> batch;
    for (const auto& [key, value] : values)
        batch.push_back({ key, value });
    if (StoreTransaction* transaction = StoreTransaction::Current()) {
        for (engine::KeyValueStore::Entry& entry : batch)
            transaction->Add(std::move(entry));
        // True means accepted here, not yet stored; a refusal shows only when the transaction
        // commits.
        return true;
    }
    engine::KeyValueStore* store = RunStore();
    if (store && store->WriteBatch(batch))
        return true;
    // The batch lands whole or not at all, so each of its keys is logged as failed.
    for (const auto& [key, value] : values)
        engine::Log::Error("存档写入失败：" + key);
    return false;
}

std::string ProgressStorage::ReadString(std::string_view key, StoreRoute route)
{
    if (route == StoreRoute::Buffered)
        return PlayerPrefsMgr::GetString(key);
    return ReadStraight<std::string>(key).value_or(std::string());
}

OrderedIntMap ProgressStorage::ReadMap(std::string_view key, OrderedIntMap fallback, StoreRoute route)
{
    const std::string text = ReadString(key, route);
    // Absent and empty text look alike here, and neither is logged or backed up.
    if (text.empty())
        return fallback;
    std::optional<OrderedIntMap> map = OrderedIntMap::FromJson(text);
    if (!map) {
        // The raw text is copied before the caller gets the fallback, because the next WriteMap
        // replaces what is under the key.
        BackUp(key, text);
        return fallback;
    }
    return std::move(*map);
}

void ProgressStorage::WriteMap(std::string_view key, const OrderedIntMap& map, StoreRoute route)
{
    const std::string text = map.ToJson();
    if (route == StoreRoute::Buffered)
        PlayerPrefsMgr::SetString(key, text);
    else
        WriteStraight(key, text);
}

void ProgressStorage::BackUp(std::string_view key, std::string_view badText)
{
    // Straight to the store: the copy must survive even if the run ends now.
    const std::string backupKey = BackupKey(key);
    engine::KeyValueStore* store = RunStore();
    // The caller goes on with its fallback in both cases; only the log tells whether a copy
    // exists.
    if (store && store->SetString(backupKey, badText))
        engine::Log::Error("存档数据无法解析，已改用默认值：" + std::string(key) + "，原文保存在 " + backupKey);
    else
        engine::Log::Error("存档数据无法解析，已改用默认值：" + std::string(key) + "，原文未能保存");
}
