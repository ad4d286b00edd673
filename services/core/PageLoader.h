#pragma once
// PageLoader: pages of a leaderboard collection, the same on both backends.
//
// A first page starts at the top, or is centred on the player (half the rows
// above, the rest below, moved up near the bottom so the page stays full; a
// player with no score in the collection gets the top page). Every page says
// the player's own row and carries tokens for the rows just below it (next)
// and just above it (previous), when there are such rows.

#include "services/core/PageToken.h"
#include "services/core/Storage.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace services {

class PageLoader {
public:
    explicit PageLoader(Storage& storage) : m_storage(storage) {}

    // Nullopt when the storage failed.
    std::optional<nlohmann::json> FirstPage(const BoardPeriod& collection, bool centred, const std::string& userId, int rows);
    std::optional<nlohmann::json> PageAt(const std::string& board, const PageToken& token, const std::string& userId, int rows);
    // {"entry": row or null} for the player in one collection.
    std::optional<nlohmann::json> OwnEntryAnswer(const BoardPeriod& collection, const std::string& userId);

    static nlohmann::json RowJson(const RankedRow& row);

private:
    // The page of `rows` (nullopt when the storage failed), which start at `firstRank`.
    std::optional<nlohmann::json> Build(const BoardPeriod& collection, std::int64_t firstRank,
                                        const std::optional<std::vector<RankedRow>>& rows, const OwnEntry& own);

    Storage& m_storage;
};

} // namespace services
