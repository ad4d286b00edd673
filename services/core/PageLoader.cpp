/*
 * Turns storage reads into JSON pages. The player's entry is looked up first, since its rank and
 * total decide where a page starts and whether it has neighbours; Build then joins it to the rows
 * and writes the tokens that lead to PageAt. A nullopt from the storage is passed on at each step.
 */
#include "services/core/PageLoader.h"

#include <algorithm>

namespace services {

nlohmann::json PageLoader::RowJson(const RankedRow& row)
{
    return {{"rank", row.rank}, {"userId", row.userId}, {"name", row.name}, {"score", row.score}};
}

std::optional<nlohmann::json> PageLoader::FirstPage(const BoardPeriod& collection, bool centred, const std::string& userId, int rows)
{
    const std::optional<OwnEntry> own = m_storage.FindEntry(collection, userId);
    if (!own)
        return std::nullopt;
    if (!centred || !own->found)
        return Build(collection, 1, m_storage.LoadRows(collection, 1, rows), *own);
    // The start is the higher of two places: half a page above the player, or the last start that
    // still fills a page. With 30 rows, rank 50 and a total of 60, min(50 - 15, 60 - 30 + 1) is
    // 31, so the page runs from 31 to 60 with 19 rows above the player and 10 below.
    std::int64_t first = std::min(own->row.rank - rows / 2, own->total - rows + 1);
    first = std::max<std::int64_t>(1, first);
    const int above = static_cast<int>(own->row.rank - first);
    return Build(collection, first, m_storage.LoadRowsAround(collection, *own, above, rows - above - 1), *own);
}

std::optional<nlohmann::json> PageLoader::PageAt(const std::string& board, const PageToken& token, const std::string& userId, int rows)
{
    const BoardPeriod collection{board, token.span, token.period};
    const std::optional<OwnEntry> own = m_storage.FindEntry(collection, userId);
    if (!own)
        return std::nullopt;
    if (token.direction == PageDirection::Next)
        return Build(collection, token.rank, m_storage.LoadRows(collection, token.rank, rows), *own);
    // The rows that end just above the token's rank, without overlapping the page it came from.
    const std::int64_t first = std::max<std::int64_t>(1, token.rank - rows);
    // Near the top fewer rows are left: before rank 11 with 25 rows, first is 1 and count is 10.
    const int count = static_cast<int>(std::min<std::int64_t>(rows, token.rank - first));
    return Build(collection, first, m_storage.LoadRows(collection, first, count), *own);
}

std::optional<nlohmann::json> PageLoader::Build(const BoardPeriod& collection, std::int64_t firstRank,
                                                const std::optional<std::vector<RankedRow>>& rows, const OwnEntry& own)
{
    if (!rows)
        return std::nullopt;
    const std::int64_t total = own.total;
    nlohmann::json page = {{"leaderboard", collection.board}, {"span", TimeSpanName(collection.span)},
                           {"period", collection.period}, {"total", total}, {"rows", nlohmann::json::array()},
                           {"player", own.found ? RowJson(own.row) : nlohmann::json()},
                           {"next", nullptr}, {"previous", nullptr}};
    for (const RankedRow& row : *rows)
        page["rows"].push_back(RowJson(row));
    // 30 rows from rank 1 make this 31, which becomes a next token only when total is at least 31.
    const std::int64_t afterLast = firstRank + static_cast<std::int64_t>(rows->size());
    if (!rows->empty() && afterLast <= total)
        page["next"] = PageToken{collection.span, collection.period, PageDirection::Next, afterLast}.ToText();
    // A start past total + 1 gets no previous token, as the rank just above it holds no row.
    if (firstRank > 1 && firstRank <= total + 1)
        page["previous"] = PageToken{collection.span, collection.period, PageDirection::Previous, firstRank}.ToText();
    return page;
}

std::optional<nlohmann::json> PageLoader::OwnEntryAnswer(const BoardPeriod& collection, const std::string& userId)
{
    const std::optional<OwnEntry> own = m_storage.FindEntry(collection, userId);
    if (!own)
        return std::nullopt;
    return nlohmann::json{{"leaderboard", collection.board}, {"span", TimeSpanName(collection.span)},
                          {"period", collection.period}, {"entry", own->found ? RowJson(own->row) : nlohmann::json()}};
}

} // namespace services
