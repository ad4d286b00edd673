/*
 * Turns service answers into plain records. SuccessBody parses the body into JSON, small field
 * readers copy values into a local record, and that record is returned only once its required
 * fields were found with the right JSON type. Field readers report failure through their bool,
 * list and row readers through nullopt, so one bad field refuses the whole answer. Report and
 * ErrorText parse the body themselves because they also read answers with a failure status. No
 * state is kept between calls.
 */
#include "services/client/AnswerParser.h"

#include <nlohmann/json.hpp>

namespace services {

using nlohmann::json;

namespace {

// The body of a success answer as an object; discarded for anything else.
json SuccessBody(const ServiceResponse& response)
{
    // GameService answers a new sign-up with 201, so the whole 2xx range counts as success.
    if (response.status < 200 || response.status > 299)
        return json(json::value_t::discarded);
    // The false argument turns parse exceptions off: malformed text gives a discarded value, which
    // is not an object, so it leaves through the same branch as a valid array or number.
    json body = json::parse(response.body, nullptr, false);
    return body.is_object() ? body : json(json::value_t::discarded);
}

// Writes `out` only on success, so a caller's default survives an absent key or a value of another
// type; ErrorText depends on this.
bool ReadText(const json& object, const char* key, std::string& out)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return false;
    out = found->get<std::string>();
    return true;
}

bool ReadInteger(const json& object, const char* key, std::int64_t& out)
{
    const auto found = object.find(key);
    // is_number_integer is also true for unsigned values. One above INT64_MAX, such as
    // 9223372036854775808, would turn negative in the cast to int64, so it is refused; 2.0 is a
    // float and is refused too.
    if (found == object.end() || !found->is_number_integer() || (found->is_number_unsigned() && found->get<std::uint64_t>() > INT64_MAX))
        return false;
    out = found->get<std::int64_t>();
    return true;
}

// A text field that may be null: null reads as "".
bool ReadOptionalText(const json& object, const char* key, std::string& out)
{
    const auto found = object.find(key);
    // Only an explicit null becomes ""; an absent key falls through to ReadText and fails.
    if (found != object.end() && found->is_null()) {
        out.clear();
        return true;
    }
    return ReadText(object, key, out);
}

std::optional<ScoreRow> ReadRow(const json& row)
{
    ScoreRow read;
    if (!row.is_object() || !ReadInteger(row, "rank", read.rank) || !ReadText(row, "userId", read.userId) ||
        !ReadText(row, "name", read.name) || !ReadInteger(row, "score", read.score))
        return std::nullopt;
    return read;
}

// A row or null; false for anything else.
bool ReadRowOrNull(const json& object, const char* key, std::optional<ScoreRow>& out)
{
    const auto found = object.find(key);
    if (found == object.end())
        return false;
    if (found->is_null()) {
        out.reset();
        return true;
    }
    // A broken row leaves `out` empty just as null does, so the return value is what tells them
    // apart.
    out = ReadRow(*found);
    return out.has_value();
}

std::optional<Achievement> ReadAchievement(const json& object)
{
    Achievement read;
    if (!object.is_object() || !ReadText(object, "id", read.id) || !ReadInteger(object, "steps", read.steps))
        return std::nullopt;
    const auto percent = object.find("percent");
    // is_number takes 50 as well as 50.5, so a percentage may be written without a fraction.
    if (percent == object.end() || !percent->is_number())
        return std::nullopt;
    read.percent = percent->get<double>();
    return read;
}

// The array under `key`, each element read by `read`; nullopt when any fails.
template <class Record, class Read>
std::optional<std::vector<Record>> ReadList(const json& body, const char* key, Read read)
{
    const auto found = body.find(key);
    if (body.is_discarded() || found == body.end() || !found->is_array())
        return std::nullopt;
    std::vector<Record> records;
    // An empty array gives an empty vector, which is a valid answer; one unreadable element drops
    // the records read so far.
    for (const json& element : *found) {
        std::optional<Record> record = read(element);
        if (!record)
            return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

} // namespace

std::optional<SignInAnswer> AnswerParser::SignIn(const ServiceResponse& response)
{
    const json body = SuccessBody(response);
    SignInAnswer answer;
    if (body.is_discarded() || !ReadText(body, "userId", answer.userId) || !ReadText(body, "name", answer.name))
        return std::nullopt;
    // An answer without a token leaves it empty, but a token that is there and not a string
    // refuses the whole answer.
    if (body.contains("token") && !ReadText(body, "token", answer.token))
        return std::nullopt;
    return answer;
}

std::optional<std::vector<PlayerProfile>> AnswerParser::Profiles(const ServiceResponse& response)
{
    return ReadList<PlayerProfile>(SuccessBody(response), "profiles", [](const json& element) -> std::optional<PlayerProfile> {
        PlayerProfile profile;
        if (!element.is_object() || !ReadText(element, "userId", profile.userId) || !ReadText(element, "name", profile.name))
            return std::nullopt;
        return profile;
    });
}

std::optional<Achievement> AnswerParser::OneAchievement(const ServiceResponse& response)
{
    const json body = SuccessBody(response);
    if (body.is_discarded())
        return std::nullopt;
    return ReadAchievement(body);
}

std::optional<std::vector<Achievement>> AnswerParser::Achievements(const ServiceResponse& response)
{
    return ReadList<Achievement>(SuccessBody(response), "achievements", ReadAchievement);
}

std::optional<ReportAnswer> AnswerParser::Report(const ServiceResponse& response)
{
    ReportAnswer answer;
    // 422 has to be handled before SuccessBody, which would discard it. `accepted` keeps its
    // default false and only highestAllowed is filled.
    if (response.status == 422) {
        const json body = json::parse(response.body, nullptr, false);
        if (!body.is_object() || !ReadInteger(body, "highestAllowed", answer.highestAllowed))
            return std::nullopt;
        return answer;
    }
    const json body = SuccessBody(response);
    const auto accepted = body.is_discarded() ? body.end() : body.find("accepted");
    if (body.is_discarded() || accepted == body.end() || !accepted->is_boolean() || !ReadInteger(body, "best", answer.best))
        return std::nullopt;
    answer.accepted = accepted->get<bool>();
    return answer;
}

std::optional<ScorePage> AnswerParser::Page(const ServiceResponse& response)
{
    const json body = SuccessBody(response);
    ScorePage page;
    if (body.is_discarded() || !ReadText(body, "leaderboard", page.leaderboard) || !ReadText(body, "span", page.span) ||
        !ReadInteger(body, "total", page.total) || !ReadRowOrNull(body, "player", page.player) ||
        !ReadOptionalText(body, "next", page.nextToken) || !ReadOptionalText(body, "previous", page.previousToken))
        return std::nullopt;
    std::optional<std::vector<ScoreRow>> rows = ReadList<ScoreRow>(body, "rows", ReadRow);
    if (!rows)
        return std::nullopt;
    page.rows = std::move(*rows);
    return page;
}

std::optional<EntryAnswer> AnswerParser::OwnEntry(const ServiceResponse& response)
{
    const json body = SuccessBody(response);
    EntryAnswer answer;
    if (body.is_discarded() || !ReadRowOrNull(body, "entry", answer.entry))
        return std::nullopt;
    return answer;
}

std::string AnswerParser::ErrorText(const ServiceResponse& response)
{
    const json body = json::parse(response.body, nullptr, false);
    std::string text;
    // ReadText may fail here without harm: `text` then stays "".
    if (body.is_object())
        ReadText(body, "error", text);
    return text;
}

} // namespace services
