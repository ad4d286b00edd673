#pragma once
// ProgressStorage: how the progress store reads and writes its keys. Each key
// goes either through the buffered preferences (PlayerPrefsMgr, in the store
// within a second) or straight to the run's key-value store; while a
// StoreTransaction lives, straight writes wait in it and land with it.
//
// A stored map whose text does not parse is never thrown away: the default is
// used, the text is copied straight to BackupKey(key) and the fact is logged.
// The bad text also stays under its own key until the map is next written.

#include "game/progress/OrderedIntMap.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class StoreRoute { Buffered, Straight };

class ProgressStorage {
public:
    // Where unparsable text of `key` is kept: key + ".bad".
    static std::string BackupKey(std::string_view key);

    static int ReadInt(std::string_view key, int defaultValue, StoreRoute route);
    static void WriteInt(std::string_view key, int value, StoreRoute route);
    // Straight to the store in one transaction: all of them land, or none.
    static bool WriteIntsTogether(const std::vector<std::pair<std::string, int>>& values);
    // The map under `key`; `fallback` when absent, empty or unparsable.
    static OrderedIntMap ReadMap(std::string_view key, OrderedIntMap fallback, StoreRoute route);
    static void WriteMap(std::string_view key, const OrderedIntMap& map, StoreRoute route);

private:
    static std::string ReadString(std::string_view key, StoreRoute route);
    static void BackUp(std::string_view key, std::string_view badText);
};
