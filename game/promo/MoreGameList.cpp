/*
 * Turns the promotion server's list and the game's stored list into checked MoreGame records, and
 * writes the stored form back. FromServer and FromStored differ in the outer JSON and in the
 * fields they read; both hand over to Records, which passes each element to Record and counts what
 * it drops, so one bad record does not spoil the rest. ToStored writes the member names that
 * Record reads, so the two must change together. Refusals puts the counts into words.
 */
#include "game/promo/MoreGameList.h"

#include "engine/text/Utf8.h"
#include "game/platform/DesktopUtils.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace {

using Json = nlohmann::json;

constexpr int MaxId = 999999999;

// Reads member `key` as an int into `out`; an absent member keeps `out`.
bool ReadInt(const Json& record, const char* key, int& out)
{
    const auto found = record.find(key);
    if (found == record.end())
        return true;
    if (!found->is_number_integer())
        return false;
    // Read as 64 bits first, so that 3000000000 is seen to be too large for an int and refused,
    // not cut down to a wrong value.
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

// Follows ReadInt's rule: an absent member leaves `out` as it was and counts as success, while a
// member of another type fails.
bool ReadText(const Json& record, const char* key, std::string& out)
{
    const auto found = record.find(key);
    if (found == record.end())
        return true;
    if (!found->is_string())
        return false;
    out = found->get<std::string>();
    return true;
}

bool IsCleanName(std::string_view name)
{
    // The limit counts bytes, not characters. An empty name passes.
    if (name.size() > MoreGameList::MaxNameBytes || !engine::IsValidUtf8(name))
        return false;
    // Unsigned, because the bytes of multi-byte characters are 0x80 and up; in a signed char they
    // would be negative and so fall below 0x20.
    for (const unsigned char c : name) {
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

// The picture fields are flags stored as ints, so a number such as 2 makes the record invalid.
bool IsMark(int value) { return value == 0 || value == 1; }

// One record, checked; `stored` adds the game's own fields.
std::optional<MoreGame> Record(const Json& record, bool stored)
{
    if (!record.is_object())
        return std::nullopt;
    MoreGame game;
    // The chain stops at the first bad member. Absent members keep their defaults, so a record
    // without an id has 0 and is refused below.
    bool ok = ReadInt(record, "id", game.id) && ReadText(record, "pkg_name", game.pkg_name)
        && ReadText(record, "name", game.name) && ReadInt(record, "game_type", game.game_type)
        && ReadInt(record, "game_group", game.game_group) && ReadInt(record, "version", game.version);
    // For a server record these members are not looked at: the picture marks and the taps stay 0
    // whatever it holds.
    if (stored) {
        ok = ok && ReadInt(record, "bg_img_1", game.bg_img_1) && ReadInt(record, "bg_img_2", game.bg_img_2)
            && ReadInt(record, "img", game.img) && ReadInt(record, "_ClickNum", game._ClickNum)
            && IsMark(game.bg_img_1) && IsMark(game.bg_img_2) && IsMark(game.img) && game._ClickNum >= 0;
    }
    if (!ok || game.id < 1 || game.id > MaxId || !DesktopUtils::IsPackageName(game.pkg_name) || !IsCleanName(game.name))
        return std::nullopt;
    return game;
}

MoreGameList::Parsed Records(const Json& list, bool stored)
{
    MoreGameList::Parsed parsed;
    parsed.ok = list.is_array();
    if (!parsed.ok)
        return parsed;
    for (const Json& element : list) {
        std::optional<MoreGame> game = Record(element, stored);
        // Refused records take up no place: after three bad ones, MaxGames good ones still fit.
        // Past that limit a good record counts as beyond and a bad one still as refused.
        if (!game)
            ++parsed.refused;
        else if (parsed.games.size() >= MoreGameList::MaxGames)
            ++parsed.beyond;
        else
            parsed.games.push_back(std::move(*game));
    }
    return parsed;
}

} // namespace

MoreGameList::Parsed MoreGameList::FromServer(std::string_view text)
{
    const Json json = Json::parse(text, nullptr, false);
    return json.is_discarded() ? Parsed {} : Records(json, false);
}

MoreGameList::Parsed MoreGameList::FromStored(std::string_view text)
{
    const Json json = Json::parse(text, nullptr, false);
    // Testing for "target" also keeps the lookup below valid, since [] on a const json needs the
    // key to exist.
    if (json.is_discarded() || !json.is_object() || !json.contains("target"))
        return {};
    return Records(json["target"], true);
}

std::string MoreGameList::ToStored(const std::vector<MoreGame>& games)
{
    // ordered_json keeps the members in the order written here, where plain json would sort them
    // by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const MoreGame& game : games) {
        list.push_back({ { "id", game.id }, { "pkg_name", game.pkg_name }, { "name", game.name },
                         { "game_type", game.game_type }, { "game_group", game.game_group },
                         { "version", game.version }, { "bg_img_1", game.bg_img_1 }, { "bg_img_2", game.bg_img_2 },
                         { "img", game.img }, { "_ClickNum", game._ClickNum } });
    }
    nlohmann::ordered_json stored = nlohmann::ordered_json::object();
    stored["target"] = std::move(list);
    return stored.dump();
}

std::optional<int> MoreGameList::Count(std::string_view text)
{
    // Blank text holds no number. Otherwise the white space at both ends is cut, as from_chars
    // does not skip it: " 12\r\n" becomes "12".
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All that remains must be the number: "12 3" and "+5" fail, "-5" passes as -5, and a value
    // too large for int sets the error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string MoreGameList::Refusals(const Parsed& parsed, std::string_view source)
{
    if (!parsed.ok)
        return "more games: " + std::string(source) + " is not a list of games, not used";
    // Empty text means that every record of the list was kept.
    if (parsed.refused == 0 && parsed.beyond == 0)
        return {};
    return "more games: " + std::string(source) + ": " + std::to_string(parsed.refused) + " records refused (bad id, package, name or fields), "
        + std::to_string(parsed.beyond) + " beyond the first " + std::to_string(MaxGames) + " ignored";
}
