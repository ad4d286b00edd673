#pragma once
// AnalyseUtils: the analytics service of the game. Every event becomes one
// JSON line,
//     {"time":1767225605,"event":"youtube","value":"任务点击跳转YOUTUBE"}
// ("time": the local clock in seconds since 1970; level events are
// "level_start", "level_fail" and "level_done" with the level as the value).
// Lines are collected in memory and written to the data folder's
// AnalyticsLog once a second, and when the run loses the focus, pauses or
// ends; recording an event costs the frame a string or two, no file access.
//
// When settings.json names an analytics address ("/analyticsUploadUrl"), the
// lines also go there in batches: a POST of up to 500 lines
// (application/x-ndjson) every 30 s, or as soon as 200 are waiting, one batch
// at a time on the downloads' services lane. A batch the server did not take
// stays for the next one; at most 5000 lines wait (newer ones are only kept
// on disk). No address: nothing leaves the machine.
//
// At its start it asks the bridge for its analytics sign ("1|key|channel"):
// the second field is the application key, the third the channel; the
// desktop bridge has none, which changes nothing of the above.
//
// A host component (AppRoot adds it), the run's current one while it lives.

#include "engine/core/Component.h"
#include "engine/core/ScopedCurrent.h"
#include "engine/net/FetchQueue.h"
#include "game/platform/AnalyticsLog.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

class AnalyseUtils final : public engine::Component, public engine::ScopedCurrent<AnalyseUtils> {
public:
    static constexpr float FlushSeconds = 1.0f;
    static constexpr float UploadSeconds = 30.0f;
    static constexpr std::size_t UploadSoonLines = 200;
    static constexpr std::size_t BatchLines = 500;
    static constexpr std::size_t MaxWaitingLines = 5000;
    static constexpr const char* AddressSetting = "/analyticsUploadUrl";

    AnalyseUtils();
    ~AnalyseUtils() override;

    void Start() override;
    void Update(float deltaSeconds) override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void Event(std::string_view name, std::string_view value);
    void LevelStart(int level) { Event("level_start", std::to_string(level)); }
    void LevelFail(int level) { Event("level_fail", std::to_string(level)); }
    void LevelDone(int level) { Event("level_done", std::to_string(level)); }

    // Writes the collected lines to the file now.
    void Flush();

    const std::string& AppKey() const { return m_appKey; }
    const std::string& Channel() const { return m_channel; }
    // Lines waiting for the analytics address (0 without one).
    std::size_t WaitingLines() const { return m_waiting.size(); }
    const AnalyticsLog& Log() const { return *m_log; }

    // One event as its JSON line, "\n" included.
    static std::string Line(double time, std::string_view name, std::string_view value);

private:
    void Upload();
    void Uploaded(bool taken);

    std::unique_ptr<AnalyticsLog> m_log;
    std::string m_address;
    std::string m_appKey;
    std::string m_channel;
    std::string m_unwritten;             // lines not yet in the file
    std::deque<std::string> m_waiting;   // lines not yet taken by the address
    std::size_t m_uploading = 0;         // lines of the batch in flight (the first ones of m_waiting)
    bool m_dropReported = false;
    bool m_lastRefused = false;
    float m_flushTimer = 0.0f;
    float m_uploadTimer = 0.0f;
    engine::FetchId m_uploadId = 0;      // the batch in flight, cancelled when this goes first
};
