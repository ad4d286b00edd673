/*
 * Serves reads and writes from two in-memory maps, one for ints and one for strings, and moves
 * changed records to the store in batches. A setter marks its record pending and lists it once;
 * the frame step, focus loss, pause and quit all end in FlushWith, which empties the lists only
 * after the store has accepted the batch. Since the lists point into the maps, a record must not
 * be erased while it is listed.
 */
#include "game/core/PlayerPrefsMgr.h"

#include "engine/core/HostObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

PlayerPrefsMgr::PlayerPrefsMgr() = default;

PlayerPrefsMgr::~PlayerPrefsMgr() = default;

engine::KeyValueStore* PlayerPrefsMgr::Store() const
{
    // The host's own runtime comes first, so an attached component uses the store of its own run;
    // the current runtime is only the fallback when there is no host.
    if (Host())
        return &Host()->GetRuntime().Store();
    engine::Runtime* run = engine::Runtime::Current();
    return run ? &run->Store() : nullptr;
}

int PlayerPrefsMgr::GetInt(std::string_view key, int defaultValue)
{
    PlayerPrefsMgr* self = Current();
    return self ? self->CachedInt(key, defaultValue).value : defaultValue;
}

void PlayerPrefsMgr::SetInt(std::string_view key, int value, bool flushNow)
{
    PlayerPrefsMgr* self = Current();
    if (!self) {
        engine::Log::Warning("PlayerPrefsMgr: no instance, dropped " + std::string(key));
        return;
    }
    self->RequestFlush(flushNow);
    // A first write needs no store read: the cached value is the written one.
    auto it = self->m_intCache.find(key);
    if (it == self->m_intCache.end())
        it = self->m_intCache.emplace(std::string(key), IntRecord{std::string(key)}).first;
    IntRecord& record = it->second;
    record.value = value;
    // The flag keeps a record in the list once, however often it changes: writing 1, 2 and 3
    // between two flushes sends a single entry holding 3.
    if (!record.pending) {
        record.pending = true;
        self->m_pendingInts.push_back(&record);
    }
}

std::string PlayerPrefsMgr::GetString(std::string_view key)
{
    PlayerPrefsMgr* self = Current();
    return self ? self->CachedString(key).value : std::string();
}

void PlayerPrefsMgr::SetString(std::string_view key, std::string_view value, bool flushNow)
{
    PlayerPrefsMgr* self = Current();
    if (!self) {
        engine::Log::Warning("PlayerPrefsMgr: no instance, dropped " + std::string(key));
        return;
    }
    self->RequestFlush(flushNow);
    auto it = self->m_stringCache.find(key);
    if (it == self->m_stringCache.end())
        it = self->m_stringCache.emplace(std::string(key), StringRecord{std::string(key)}).first;
    StringRecord& record = it->second;
    record.value = value;
    if (!record.pending) {
        record.pending = true;
        self->m_pendingStrings.push_back(&record);
    }
}

PlayerPrefsMgr::IntRecord& PlayerPrefsMgr::CachedInt(std::string_view key, int defaultValue)
{
    auto it = m_intCache.find(key);
    if (it != m_intCache.end())
        return it->second;
    // A value of the wrong type in the store reads as the default.
    engine::KeyValueStore* store = Store();
    // The default is cached like a stored value but is not marked pending, so reading an absent
    // key never writes it. Later reads find this record: after GetInt(key, 5) on an absent key,
    // GetInt(key, 0) also gives 5.
    const int value = store ? store->GetInt(key).value_or(defaultValue) : defaultValue;
    return m_intCache.emplace(std::string(key), IntRecord{std::string(key), value}).first->second;
}

PlayerPrefsMgr::StringRecord& PlayerPrefsMgr::CachedString(std::string_view key)
{
    auto it = m_stringCache.find(key);
    if (it != m_stringCache.end())
        return it->second;
    engine::KeyValueStore* store = Store();
    std::string value = store ? store->GetString(key).value_or(std::string()) : std::string();
    return m_stringCache.emplace(std::string(key), StringRecord{std::string(key), std::move(value)}).first->second;
}

void PlayerPrefsMgr::RequestFlush(bool flushNow)
{
    // Nothing is written here; the next Update finds the timer not above 0 and flushes, by which
    // time the setter has recorded its value.
    if (flushNow)
        m_flushTimer = 0.0f;
}

void PlayerPrefsMgr::FlushPending()
{
    if (PlayerPrefsMgr* self = Current())
        self->FlushNow();
}

bool PlayerPrefsMgr::FlushPendingWith(const std::vector<engine::KeyValueStore::Entry>& extra)
{
    if (PlayerPrefsMgr* self = Current())
        return self->FlushWith(extra);
    if (extra.empty())
        return true;
    engine::Runtime* run = engine::Runtime::Current();
    if (run && run->Store().WriteBatch(extra))
        return true;
    engine::Log::Error("PlayerPrefsMgr: store refused " + std::to_string(extra.size()) + " values");
    return false;
}

bool PlayerPrefsMgr::FlushWith(const std::vector<engine::KeyValueStore::Entry>& extra)
{
    if (PendingCount() == 0 && extra.empty())
        return true;
    engine::KeyValueStore* store = Store();
    m_batch.clear();
    for (const IntRecord* record : m_pendingInts)
        m_batch.push_back({record->key, record->value});
    for (const StringRecord* record : m_pendingStrings)
        m_batch.push_back({record->key, record->value});
    m_batch.insert(m_batch.end(), extra.begin(), extra.end());
    if (!store || !store->WriteBatch(m_batch)) {
        engine::Log::Error("PlayerPrefsMgr: store refused " + std::to_string(m_batch.size()) +
                           " values; they stay pending");
        // Returning before the flags are cleared keeps the records listed for a retry. `extra` is
        // not kept, so a caller that gets false has to pass it again.
        return false;
    }
    // Flags and lists must be cleared together: a record still flagged but no longer listed would
    // be skipped by the setters, and its later changes would never reach the store.
    for (IntRecord* record : m_pendingInts)
        record->pending = false;
    for (StringRecord* record : m_pendingStrings)
        record->pending = false;
    m_pendingInts.clear();
    m_pendingStrings.clear();
    return true;
}

void PlayerPrefsMgr::Update(float deltaSeconds)
{
    m_flushTimer -= deltaSeconds;
    // "Not above 0" rather than "below 0": a flushNow request made before a
    // frame of zero length (the first one) still flushes in that frame.
    if (m_flushTimer > 0.0f)
        return;
    // Set to a full period, not increased by one, so a 3 s frame causes one flush instead of
    // several. A refused batch is also retried a period later, not every frame.
    m_flushTimer = FlushPeriod;
    FlushNow();
}

void PlayerPrefsMgr::OnFocus(bool hasFocus)
{
    if (!hasFocus)
        FlushNow();
}

void PlayerPrefsMgr::OnPause(bool paused)
{
    if (paused)
        FlushNow();
}

void PlayerPrefsMgr::OnQuit() { FlushNow(); }
