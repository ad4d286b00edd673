/*
 * Turns a board in play into JSON text and back. Writing flattens the undo swaps and the series
 * values into plain integer lists; reading checks the members and rebuilds the same structure.
 * Reading is all or nothing: a missing member or a value outside its checked range gives nullopt,
 * so a caller never gets a half-filled board. A change to a member's name or list order must be
 * made in both directions.
 */
#include "game/puzzle/SavedBoard.h"

#include "game/config/Serialization.h"

#include <algorithm>

namespace {

using SerializationJson::Json;

// False both for a missing member and for one whose value cannot be read as T, so the caller
// treats the two alike.
template <class T>
bool ReadMember(const Json& json, const char* name, T& out)
{
    const auto member = json.find(name);
    return member != json.end() && SerializationJson::ReadValue(*member, out);
}

// Every slot once: a permutation of 0 .. n - 1.
bool IsPermutation(std::vector<int> slots)
{
    // Sorts its own copy, so the caller's order survives. 2, 0, 1 sorts to 0, 1, 2 and passes; 0,
    // 2, 2 fails at index 1, which shows both the duplicate and the gap.
    std::sort(slots.begin(), slots.end());
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        if (slots[i] != i)
            return false;
    }
    return true;
}

} // namespace

bool SavedBoard::Matches(int wantedLevel, int wantedDifficulty, int wantedKind) const
{
    return level == wantedLevel && difficulty == wantedDifficulty && kind == wantedKind;
}

std::string SavedBoard::ToJson() const
{
    // Two numbers per swap, oldest entry first as in undo: swaps 3-5 and 1-2 are written as 3, 5,
    // 1, 2.
    std::vector<int> pairs;
    for (const Swap& swap : undo) {
        pairs.push_back(swap.from);
        pairs.push_back(swap.to);
    }
    Json json = Json::object();
    json["level"] = level;
    json["difficulty"] = difficulty;
    json["kind"] = kind;
    json["layout"] = layout;
    json["slots"] = SerializationJson::WriteList(slots);
    json["undo"] = SerializationJson::WriteList(pairs);
    json["tips"] = tipsUsed;
    json["step"] = step;
    json["ms"] = playedMs;
    // The order begin, page, end is the only thing that tells these apart; FromJson reads them
    // back by position.
    json["series"] = SerializationJson::WriteList(std::vector<int> { seriesBegin, seriesPage, seriesEnd });
    return SerializationJson::Dump(json);
}

std::optional<SavedBoard> SavedBoard::FromJson(std::string_view text)
{
    const std::optional<Json> json = SerializationJson::ParseObject(text);
    if (!json)
        return std::nullopt;
    SavedBoard board;
    const std::optional<std::vector<int>> slots = SerializationJson::ReadList<int>(*json, "slots");
    const std::optional<std::vector<int>> pairs = SerializationJson::ReadList<int>(*json, "undo");
    const std::optional<std::vector<int>> series = SerializationJson::ReadList<int>(*json, "series");
    const bool read = ReadMember(*json, "level", board.level) && ReadMember(*json, "difficulty", board.difficulty) &&
                      ReadMember(*json, "kind", board.kind) && ReadMember(*json, "layout", board.layout) &&
                      ReadMember(*json, "tips", board.tipsUsed) && ReadMember(*json, "step", board.step) &&
                      ReadMember(*json, "ms", board.playedMs) && slots && pairs && series;
    // The test of read must come first: it also covers the three lists, which the later conditions
    // dereference.
    if (!read || slots->empty() || !IsPermutation(*slots) || pairs->size() % 2 != 0 || series->size() != 3 ||
        board.level < 0 || board.difficulty < 0 || board.difficulty > 2 || board.kind < 0 || board.kind > 2 ||
        board.tipsUsed < 0 || board.step < 0 || board.playedMs < 0) {
        SerializationJson::LogBadJson("a saved board of another shape", text);
        return std::nullopt;
    }
    // Slots run from 0 to count - 1, so with 9 slots an undo entry naming slot 9 refuses the whole
    // board.
    const int count = static_cast<int>(slots->size());
    for (std::size_t i = 0; i < pairs->size(); i += 2) {
        const int from = (*pairs)[i];
        const int to = (*pairs)[i + 1];
        if (from < 0 || to < 0 || from >= count || to >= count) {
            SerializationJson::LogBadJson("a saved board's undo beyond its slots", text);
            return std::nullopt;
        }
        board.undo.push_back({ from, to });
    }
    board.slots = *slots;
    board.seriesBegin = (*series)[0];
    board.seriesPage = (*series)[1];
    board.seriesEnd = (*series)[2];
    return board;
}
