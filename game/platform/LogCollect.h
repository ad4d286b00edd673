#pragma once
// LogCollect: what goes wrong reaches the game's maker.
//
// Log forwarding: once Initialize() ran (Start does it when settings.json
// names a log address, "/logUploadUrl"), every error line of the log is sent
// to that address as a text fetch with the query
//     log=Error: <text>\nstack trace: <trace>    (the trace blank unless asked for)
//     apkName=<package name>/<version>
// each value percent-encoded. A line equal to the one logged just before
// (same level, same text) is not sent again; one logged again after another
// line is. Lines with "EGL_BAD_ALLOC" or "EGL_BAD_NATIVE_WINDOW" are not
// sent, nor anything but errors. Texts are cut at 4000 bytes, and at most 30
// lines go out a minute (the rest are counted in one warning). The log may be
// written from any thread; the uploads leave from the main thread's frame.
//
// Crash records: at its start it installs the CrashRecorder into the data
// folder. A record left by the run before is reported then: one warning line
// tells the player that the last run crashed and where the record is kept,
// and, when settings.json names a crash address ("/crashReportUrl") or else
// a log address, the record is sent there the same way ("Crash: <record>").
//
// A host component (AppRoot adds it).

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class LogCollect final : public engine::Component {
public:
    static constexpr const char* AddressSetting = "/logUploadUrl";
    static constexpr const char* CrashAddressSetting = "/crashReportUrl";
    static constexpr std::size_t MaxTextBytes = 4000;
    static constexpr int MaxSendsPerMinute = 30;

    LogCollect();
    ~LogCollect() override;

    void Start() override;
    void Update(float deltaSeconds) override;

    // Starts forwarding the log's errors to the log address.
    void Initialize(bool showStackTrace);
    void SetIsOpenCollcetLog(bool open);

    // The text one log line is sent as, or empty when it is not sent.
    static std::string UploadText(engine::LogLevel level, std::string_view text, std::string_view stackTrace,
                                  bool showStackTrace);
    // The address that carries `text` to `endpoint`.
    static std::string UploadAddress(const std::string& endpoint, std::string_view text);

private:
    // Filled by the log's sink on any thread, emptied by Update.
    struct Collected {
        std::mutex mutex;
        engine::Log::Sink previous; // the sink this one replaced, passed every line
        bool open = false;
        bool showStackTrace = false;
        engine::LogLevel lastLevel = engine::LogLevel::Info;
        std::string lastText;
        std::vector<std::string> toSend;
    };

    void ReportLastCrash(const std::string& folder);
    void Send(const std::string& endpoint, std::string_view text);

    std::shared_ptr<Collected> m_collected = std::make_shared<Collected>();
    bool m_sinkInstalled = false;
    bool m_recorderInstalled = false;
    std::string m_address;
    int m_sentThisMinute = 0;
    int m_dropped = 0;
    float m_minuteTimer = 0.0f;
};
