#include "game/core/OnlineTime.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "game/core/DateUtils.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace {

std::int64_t NowSeconds() { return static_cast<std::int64_t>(DateUtils::EpochSeconds()); }

// The whole text must be a number of seconds since 1970; anything else
// (including a negative time, which this game never writes) counts as absent.
std::optional<std::int64_t> ParseSeconds(const std::string& text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty() || value < 0)
        return std::nullopt;
    return value;
}

engine::KeyValueStore* RunStore()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? &run->Store() : nullptr;
}

} // namespace

std::int64_t OnlineTime::_MaxTime() { return Current() ? Current()->LoadedMaxTime() : 0; }

void OnlineTime::Set_MaxTime(std::int64_t seconds)
{
    if (Current())
        Current()->StoreMaxTime(seconds);
}

int OnlineTime::_ShowTime() { return Current() ? Current()->m_showTime : 0; }

void OnlineTime::OnUpdate(int tick)
{
    if (Current())
        Current()->Update();
}

void OnlineTime::ResetTime()
{
    if (Current())
        Current()->StoreMaxTime(NowSeconds());
}

std::int64_t OnlineTime::LoadedMaxTime()
{
    if (max_time != -1)
        return max_time;
    engine::KeyValueStore* store = RunStore();
    const std::optional<std::string> stored = store ? store->GetString(_Key) : std::nullopt;
    const std::optional<std::int64_t> parsed = stored ? ParseSeconds(*stored) : std::nullopt;
    if (stored && !parsed)
        engine::Log::Warning("OnlineTime: stored claim time is not a number: " + *stored);
    // Writing it back makes the first run's 2-hour wait start at its first use.
    StoreMaxTime(parsed.value_or(NowSeconds()));
    return max_time;
}

void OnlineTime::StoreMaxTime(std::int64_t seconds)
{
    max_time = seconds;
    engine::KeyValueStore* store = RunStore();
    if (!store || !store->SetString(_Key, std::to_string(seconds)))
        engine::Log::Error("OnlineTime: cannot store the claim time");
}

void OnlineTime::Update()
{
    const std::int64_t now = NowSeconds();
    std::int64_t elapsed = now - LoadedMaxTime();
    // The device clock went back behind the claim: restart the wait from now,
    // so it never lasts longer than the 2 hours.
    if (elapsed < 0) {
        StoreMaxTime(now);
        elapsed = 0;
    }
    m_showTime = static_cast<int>((_DiffUp - std::min<std::int64_t>(elapsed, _DiffUp)) * 1000);
}
