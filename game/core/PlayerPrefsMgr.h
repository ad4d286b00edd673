#pragma once
// PlayerPrefsMgr: the cache in front of the run's key-value store.
//
// Reads are cached per key (the store is read once per key per run); writes go
// to the cache at once and reach the store once a second from the frame step,
// as ONE WriteBatch: ints first, then strings, each in the order of its first
// change since the last flush. A failed batch keeps every record pending for
// the next flush. Pending writes are also flushed when the run quits, loses
// focus or is paused, so the last second of play is not lost.
//
// Static-style API; the state lives in the component instance of the run (the
// current one, ScopedCurrent). Without one, reads answer the default and writes
// are dropped.

#include "engine/core/Component.h"
#include "engine/core/ScopedCurrent.h"
#include "engine/kv/KeyValueStore.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class PlayerPrefsMgr final : public engine::Component, public engine::ScopedCurrent<PlayerPrefsMgr> {
public:
    static constexpr float FlushPeriod = 1.0f; // seconds

    PlayerPrefsMgr();
    ~PlayerPrefsMgr() override;

    static int GetInt(std::string_view key, int defaultValue);
    // `flushNow` makes the next frame step flush.
    static void SetInt(std::string_view key, int value, bool flushNow = false);
    // An absent key (or one holding an int) reads as "".
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value, bool flushNow = false);
    // Writes the pending records of the run's PlayerPrefsMgr now (for the app's signal handling).
    static void FlushPending();
    // Writes the run's pending records and `extra` in one transaction, so that
    // a killed game keeps both or neither; without a PlayerPrefsMgr `extra`
    // alone goes to the run's store. False (and a log line) if the store refused.
    static bool FlushPendingWith(const std::vector<engine::KeyValueStore::Entry>& extra);

    // Writes the pending records now; false (records kept pending) if the store refused.
    bool FlushNow() { return FlushWith({}); }
    // The pending records and then `extra`, as one batch; nothing of it lands if the store refused.
    bool FlushWith(const std::vector<engine::KeyValueStore::Entry>& extra);
    size_t PendingCount() const { return m_pendingInts.size() + m_pendingStrings.size(); }

    void Update(float deltaSeconds) override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    template <typename T>
    struct Record {
        std::string key;
        T value{};
        bool pending = false;
    };
    using IntRecord = Record<int>;
    using StringRecord = Record<std::string>;

    engine::KeyValueStore* Store() const;
    IntRecord& CachedInt(std::string_view key, int defaultValue);
    StringRecord& CachedString(std::string_view key);
    void RequestFlush(bool flushNow);

    // std::map keeps its records in place, so the pending lists may point at them.
    std::map<std::string, IntRecord, std::less<>> m_intCache;
    std::map<std::string, StringRecord, std::less<>> m_stringCache;
    std::vector<IntRecord*> m_pendingInts;
    std::vector<StringRecord*> m_pendingStrings;
    std::vector<engine::KeyValueStore::Entry> m_batch; // reused between flushes
    float m_flushTimer = FlushPeriod;
};
