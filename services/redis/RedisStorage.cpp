/*
 * Turns storage calls into batches of Redis commands, sends them through the router and reads the
 * replies by position. Run refuses a batch with an error reply, so past it a method need only tell
 * values from nil. Lookups keep two cases apart: nullopt for a failed call, and an empty or
 * default record for nothing stored. Score methods pack and unpack their numbers with RedisKeys.
 * Player names for profiles, entries and rows come from Names, which asks the cache first.
 */
#include "services/redis/RedisStorage.h"

#include "services/redis/RedisKeys.h"

#include "engine/core/Log.h"

#include <hiredis/hiredis.h>

#include <charconv>
#include <cstdlib>
#include <map>

namespace services {

namespace {

constexpr int StepReportSeconds = 30 * 24 * 3600;

// KEYS: the report's mark, the player's steps; ARGV: the achievement, the
// steps, the mark's lifetime. Adds the steps only when the mark is new, and
// answers the steps the achievement has.
constexpr const char* CountStepReportOnce =
    "if redis.call('SET', KEYS[1], '1', 'NX', 'EX', ARGV[3]) then "
    "return redis.call('HINCRBY', KEYS[2], ARGV[1], ARGV[2]) end "
    "return tonumber(redis.call('HGET', KEYS[2], ARGV[1]) or '0')";

// Empty for nil, integer, array and missing replies. The view points into the reply, which must
// outlive it.
std::string_view TextOf(const redisReply* reply)
{
    if (!reply || (reply->type != REDIS_REPLY_STRING && reply->type != REDIS_REPLY_STATUS))
        return {};
    return std::string_view(reply->str, reply->len);
}

bool IsNil(const redisReply* reply) { return reply && reply->type == REDIS_REPLY_NIL; }

// HINCRBY answers an integer reply but HGET a string, so both are read. The whole text must be a
// number: "12" gives 12, while "12x" and nil give nullopt.
std::optional<std::int64_t> IntegerOf(const redisReply* reply)
{
    if (reply && reply->type == REDIS_REPLY_INTEGER)
        return static_cast<std::int64_t>(reply->integer);
    const std::string_view text = TextOf(reply);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A sorted-set score: an integer ordering, or a percent.
std::optional<double> NumberOf(const redisReply* reply)
{
    const std::string text(TextOf(reply));
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() ? std::optional<double>(value) : std::nullopt;
}

AchievementState ReadAchievement(const std::string& id, const redisReply* percent, const redisReply* steps)
{
    return AchievementState{id, NumberOf(percent).value_or(0.0), IntegerOf(steps).value_or(0)};
}

} // namespace

std::unique_ptr<RedisStorage> RedisStorage::Connect(const std::string& host, int port)
{
    std::unique_ptr<RedisRouter> router = RedisRouter::Connect(host, port);
    if (!router)
        return nullptr;
    return std::unique_ptr<RedisStorage>(new RedisStorage(std::move(router)));
}

// One error reply fails the whole batch, but the batch is not a transaction: its other commands
// may have taken effect.
std::optional<std::vector<RedisReply>> RedisStorage::Run(const std::vector<RedisCommand>& commands)
{
    std::optional<std::vector<RedisReply>> replies = m_router->Run(commands);
    if (!replies)
        return std::nullopt;
    for (std::size_t i = 0; i < replies->size(); ++i) {
        if ((*replies)[i]->type == REDIS_REPLY_ERROR) {
            engine::Log::Error("services redis: " + commands[i][0] + ": " + std::string((*replies)[i]->str, (*replies)[i]->len));
            return std::nullopt;
        }
    }
    return replies;
}

// HSETNX on "created" claims the id: it answers 1 only for the first caller, so a taken id returns
// false before its name or any token is touched.
bool RedisStorage::CreatePlayer(const PlayerRecord& player)
{
    const std::string user = RedisKeys::User(player.userId);
    const std::optional<std::vector<RedisReply>> claimed = Run({{"HSETNX", user, "created", std::to_string(player.createdAt)}});
    if (!claimed || IntegerOf(claimed->front().get()) != 1)
        return false;
    const std::optional<std::vector<RedisReply>> written =
        Run({{"HSET", user, "name", player.name},
             {"SET", RedisKeys::Token(player.tokenHash), player.userId + " " + std::to_string(player.createdAt), "NX"}});
    // SET with NX answers nil when the token's key already exists, so a token in use is refused
    // and keeps its owner.
    return written && !IsNil((*written)[1].get());
}

// Splits the value CreatePlayer wrote: "u7 1700000000" gives id "u7" and 1700000000. An unknown
// token has no text, hence no space, and returns the default identity; nullopt is kept for a
// failed call.
std::optional<PlayerIdentity> RedisStorage::FindPlayer(const std::string& tokenHash)
{
    const std::optional<std::vector<RedisReply>> replies = Run({{"GET", RedisKeys::Token(tokenHash)}});
    if (!replies)
        return std::nullopt;
    PlayerIdentity identity;
    const std::string_view text = TextOf(replies->front().get());
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return identity;
    std::int64_t createdAt = 0;
    std::from_chars(text.data() + space + 1, text.data() + text.size(), createdAt);
    return PlayerIdentity{true, std::string(text.substr(0, space)), createdAt};
}

bool RedisStorage::SetName(const std::string& userId, const std::string& name)
{
    if (!Run({{"HSET", RedisKeys::User(userId), "name", name}}))
        return false;
    m_names.Remember(userId, name);
    return true;
}

std::optional<std::vector<std::optional<std::string>>> RedisStorage::Names(const std::vector<std::string>& userIds)
{
    std::vector<std::optional<std::string>> names(userIds.size());
    // missing[k] is the position that reply k belongs to. For ids a, b, c with b cached, missing
    // is {0, 2} and the second reply fills names[2].
    std::vector<std::size_t> missing;
    std::vector<RedisCommand> commands;
    for (std::size_t i = 0; i < userIds.size(); ++i) {
        names[i] = m_names.Find(userIds[i]);
        if (!names[i]) {
            missing.push_back(i);
            commands.push_back({"HGET", RedisKeys::User(userIds[i]), "name"});
        }
    }
    if (commands.empty())
        return names;
    std::optional<std::vector<RedisReply>> replies = Run(commands);
    if (!replies)
        return std::nullopt;
    for (std::size_t k = 0; k < missing.size(); ++k) {
        const redisReply* reply = (*replies)[k].get();
        // An id with no name stays nullopt and is not cached, so a player created later is found
        // at the next call.
        if (IsNil(reply))
            continue;
        names[missing[k]] = std::string(TextOf(reply));
        m_names.Remember(userIds[missing[k]], *names[missing[k]]);
    }
    return names;
}

// Keeps the order asked for but leaves out unknown ids, so the result can be shorter than userIds
// and must be matched by id, not by position.
std::optional<std::vector<Profile>> RedisStorage::LoadProfiles(const std::vector<std::string>& userIds)
{
    const std::optional<std::vector<std::optional<std::string>>> names = Names(userIds);
    if (!names)
        return std::nullopt;
    std::vector<Profile> profiles;
    for (std::size_t i = 0; i < userIds.size(); ++i) {
        if ((*names)[i])
            profiles.push_back(Profile{userIds[i], *(*names)[i]});
    }
    return profiles;
}

// GT adds a new member and raises an old one, but does not lower it: a stored 60 stays 60 after a
// report of 40. ZADD's own reply counts members added, so ZSCORE reads the percent back in the
// same batch.
std::optional<AchievementState> RedisStorage::RaiseAchievementPercent(const std::string& userId, const std::string& id, double percent)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, percent);
    const std::optional<std::vector<RedisReply>> replies =
        Run({{"ZADD", RedisKeys::Percents(userId), "GT", std::string(text, written.ptr), id},
             {"ZSCORE", RedisKeys::Percents(userId), id},
             {"HGET", RedisKeys::Steps(userId), id}});
    if (!replies)
        return std::nullopt;
    return ReadAchievement(id, (*replies)[1].get(), (*replies)[2].get());
}

// Only a positive report number can be recognised when repeated; otherwise the steps are added
// each time. With 10 steps stored, report 7 of 5 steps gives 15, and report 7 again still answers
// 15. Both forms reply with the achievement's steps, so the code after them reads either alike.
// The script's two keys share the {userId} tag, as a cluster requires.
std::optional<AchievementState> RedisStorage::AddAchievementSteps(const std::string& userId, const std::string& id, std::int64_t steps,
                                                                 std::int64_t report)
{
    // The report's mark and its steps in one script, which Redis runs whole:
    // a server stopped between the two cannot keep the mark and lose the steps.
    const RedisCommand add = report > 0
        ? RedisCommand{"EVAL", CountStepReportOnce, "2", RedisKeys::StepReport(userId, report), RedisKeys::Steps(userId), id,
                       std::to_string(steps), std::to_string(StepReportSeconds)}
        : RedisCommand{"HINCRBY", RedisKeys::Steps(userId), id, std::to_string(steps)};
    const std::optional<std::vector<RedisReply>> replies = Run({add, {"ZSCORE", RedisKeys::Percents(userId), id}});
    if (!replies)
        return std::nullopt;
    return ReadAchievement(id, (*replies)[1].get(), (*replies)[0].get());
}

std::optional<std::vector<AchievementState>> RedisStorage::LoadAchievements(const std::string& userId)
{
    const std::optional<std::vector<RedisReply>> replies =
        Run({{"ZRANGE", RedisKeys::Percents(userId), "0", "-1", "WITHSCORES"}, {"HGETALL", RedisKeys::Steps(userId)}});
    if (!replies)
        return std::nullopt;
    // Joins the two collections by id, since an achievement may have a percent, steps or both.
    // Percents {a: 50} and steps {a: 3, b: 2} give a with 50 and 3, b with 0 and 2. The map also
    // puts the list in id order.
    std::map<std::string, AchievementState> states;
    const redisReply* percents = (*replies)[0].get();
    for (std::size_t i = 0; i + 1 < percents->elements; i += 2) {
        const std::string id(TextOf(percents->element[i]));
        states[id] = AchievementState{id, NumberOf(percents->element[i + 1]).value_or(0.0), 0};
    }
    const redisReply* steps = (*replies)[1].get();
    for (std::size_t i = 0; i + 1 < steps->elements; i += 2) {
        const std::string id(TextOf(steps->element[i]));
        states[id].id = id;
        states[id].steps = IntegerOf(steps->element[i + 1]).value_or(0);
    }
    std::vector<AchievementState> list;
    for (auto& [id, state] : states)
        list.push_back(std::move(state));
    return list;
}

std::optional<BestScore> RedisStorage::FindBest(const std::string& board, const std::string& userId)
{
    // Period 0 has to be the number PeriodOf gives for AllTime, since RecordScore builds its key
    // from that.
    const std::optional<std::vector<RedisReply>> replies = Run({{"ZSCORE", RedisKeys::Board(BoardPeriod{board, TimeSpan::AllTime, 0}), userId}});
    if (!replies)
        return std::nullopt;
    const std::optional<double> ordering = NumberOf(replies->front().get());
    return ordering ? RedisKeys::FromOrdering(static_cast<std::int64_t>(*ordering)) : BestScore{};
}

// One report goes to the daily, weekly and all-time sets as five commands: three ZADD and two
// EXPIRE. All the keys carry the {board} tag, so a cluster takes them on one node.
bool RedisStorage::RecordScore(const ScoreRecord& record)
{
    const std::string ordering = std::to_string(RedisKeys::Ordering(record.score, record.reportedAt));
    std::vector<RedisCommand> commands;
    for (TimeSpan span : {TimeSpan::Daily, TimeSpan::Weekly, TimeSpan::AllTime}) {
        const std::int64_t period = PeriodOf(span, record.reportedAt);
        const std::string key = RedisKeys::Board(BoardPeriod{record.board, span, period});
        // GT: a lower number (a lower score, or the same one reached later) changes nothing.
        commands.push_back({"ZADD", key, "GT", ordering, record.userId});
        // Counted from the service's clock, not the Redis server's.
        if (span != TimeSpan::AllTime)
            commands.push_back({"EXPIRE", key, std::to_string(PeriodKeptUntil(span, period) - record.reportedAt)});
    }
    return Run(commands).has_value();
}

// ZREVRANK counts from 0, so position 0 becomes rank 1. A user who is not on the board still gets
// its total; the name is looked up only for one who is.
std::optional<OwnEntry> RedisStorage::FindEntry(const BoardPeriod& collection, const std::string& userId)
{
    const std::string key = RedisKeys::Board(collection);
    const std::optional<std::vector<RedisReply>> replies = Run({{"ZSCORE", key, userId}, {"ZREVRANK", key, userId}, {"ZCARD", key}});
    if (!replies)
        return std::nullopt;
    const std::optional<double> ordering = NumberOf((*replies)[0].get());
    const std::optional<std::int64_t> position = IntegerOf((*replies)[1].get());
    OwnEntry entry;
    entry.total = IntegerOf((*replies)[2].get()).value_or(0);
    if (!ordering || !position)
        return entry;
    const std::optional<std::vector<std::optional<std::string>>> name = Names({userId});
    if (!name)
        return std::nullopt;
    const BestScore best = RedisKeys::FromOrdering(static_cast<std::int64_t>(*ordering));
    entry.found = true;
    entry.row = RankedRow{*position + 1, userId, name->front().value_or(""), best.score};
    entry.reachedAt = best.reachedAt;
    return entry;
}

std::optional<std::vector<RankedRow>> RedisStorage::LoadRows(const BoardPeriod& collection, std::int64_t firstRank, int count)
{
    std::vector<RankedRow> rows;
    // ZREVRANGE reads negative indices from the end: count 0 at rank 1 would ask for 0 to -1, the
    // whole set, so such requests stop here.
    if (count <= 0 || firstRank < 1)
        return rows;
    // Ranks start at 1 and both ends are included: rank 11 with count 10 asks for 10 to 19. A
    // range past the end gives fewer rows or none.
    const std::optional<std::vector<RedisReply>> replies =
        Run({{"ZREVRANGE", RedisKeys::Board(collection), std::to_string(firstRank - 1), std::to_string(firstRank - 2 + count), "WITHSCORES"}});
    if (!replies)
        return std::nullopt;
    const redisReply* range = replies->front().get();
    std::vector<std::string> userIds;
    for (std::size_t i = 0; i + 1 < range->elements; i += 2) {
        userIds.emplace_back(TextOf(range->element[i]));
        const auto ordering = static_cast<std::int64_t>(NumberOf(range->element[i + 1]).value_or(0.0));
        rows.push_back(RankedRow{firstRank + static_cast<std::int64_t>(i / 2), userIds.back(), "", RedisKeys::FromOrdering(ordering).score});
    }
    const std::optional<std::vector<std::optional<std::string>>> names = Names(userIds);
    if (!names)
        return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].name = (*names)[i].value_or("");
    return rows;
}

// Rank 50 with 3 above and 3 below reads 7 rows, from rank 47 to 53.
std::optional<std::vector<RankedRow>> RedisStorage::LoadRowsAround(const BoardPeriod& collection, const OwnEntry& own, int above, int below)
{
    return LoadRows(collection, own.row.rank - above, above + 1 + below);
}

} // namespace services
