/*
 * Sends the game's error lines, and the crash record a previous run left behind, to web addresses
 * read from the settings. Start deals with the old crash first, then hooks a sink into the log if
 * an address is set. The sink may run on any thread, so it only queues finished texts in the
 * mutex-guarded m_collected; Update empties that queue once a frame and hands each text to Send,
 * which keeps the per-minute limit.
 */
#include "game/platform/LogCollect.h"

#include "game/config/GameSettings.h"
#include "game/platform/AppFolders.h"
#include "game/platform/CrashRecorder.h"
#include "game/platform/DownloadJson.h"
#include "game/platform/ServiceAddress.h"

#include <utility>

namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

} // namespace

LogCollect::LogCollect() = default;

LogCollect::~LogCollect()
{
    if (m_sinkInstalled) {
        engine::Log::Sink previous;
        {
            // The mutex is released before SetSink: a logging thread holds the log's lock when it
            // takes this mutex, so the two are not nested the other way round here.
            std::lock_guard lock(m_collected->mutex);
            previous = m_collected->previous; // a copy: lines logged meanwhile still reach it
        }
        engine::Log::SetSink(std::move(previous));
    }
    if (m_recorderInstalled)
        CrashRecorder::Uninstall();
}

void LogCollect::Start()
{
    const std::string folder = AppFolders::PersistentDataPath();
    // The old record is taken out before this run's recorder is installed on the same folder.
    ReportLastCrash(folder);
    m_recorderInstalled = CrashRecorder::Install(folder);
    m_address = ServiceAddress::Read(AddressSetting);
    if (!m_address.empty())
        Initialize(false);
}

void LogCollect::ReportLastCrash(const std::string& folder)
{
    const std::optional<std::string> record = CrashRecorder::TakeRecord(folder);
    if (!record)
        return;
    engine::Log::Warning("The last run of the game crashed (" + FirstLine(*record) + "); its crash record is "
                         + folder + "/" + CrashRecorder::ReportedFileName);
    std::string endpoint = ServiceAddress::Read(CrashAddressSetting);
    if (endpoint.empty())
        endpoint = ServiceAddress::Read(AddressSetting);
    // The endpoint is passed along because m_address is not read yet at this point; the crash
    // report counts towards the first minute's limit.
    if (!endpoint.empty())
        Send(endpoint, "Crash: " + *record);
}

void LogCollect::Initialize(bool showStackTrace)
{
    {
        std::lock_guard lock(m_collected->mutex);
        m_collected->open = true;
        m_collected->showStackTrace = showStackTrace;
    }
    // A repeated call only changes the two flags above; a second sink would queue lines twice.
    if (m_sinkInstalled)
        return;
    m_sinkInstalled = true;
    // The sink runs under the log's lock, on whichever thread logged: it
    // passes the line on to the sink it replaced and only takes it down;
    // Update sends it.
    engine::Log::Sink previous = engine::Log::SetSink([collected = m_collected](engine::LogLevel level, std::string_view text) {
        std::lock_guard lock(collected->mutex);
        if (collected->previous)
            collected->previous(level, text);
        // Only direct repeats are skipped: errors A, A, B, A queue A, B, A. A line of another
        // level in between also ends a repeat.
        if (!collected->open || text.empty() || (level == collected->lastLevel && text == collected->lastText))
            return;
        collected->lastLevel = level;
        collected->lastText.assign(text);
        std::string upload = UploadText(level, text, {}, collected->showStackTrace);
        if (!upload.empty())
            collected->toSend.push_back(std::move(upload));
    });
    std::lock_guard lock(m_collected->mutex);
    m_collected->previous = std::move(previous);
}

void LogCollect::SetIsOpenCollcetLog(bool open)
{
    std::lock_guard lock(m_collected->mutex);
    m_collected->open = open;
}

std::string LogCollect::UploadText(engine::LogLevel level, std::string_view text, std::string_view stackTrace,
                                   bool showStackTrace)
{
    // An empty result tells the sink to queue nothing.
    if (level != engine::LogLevel::Error)
        return {};
    if (text.find("EGL_BAD_ALLOC") != std::string_view::npos || text.find("EGL_BAD_NATIVE_WINDOW") != std::string_view::npos)
        return {};
    return "Error: " + std::string(text) + "\nstack trace: " + (showStackTrace ? std::string(stackTrace) : std::string());
}

std::string LogCollect::UploadAddress(const std::string& endpoint, std::string_view text)
{
    const std::string apkName = GameSettings::Text("/app/packageName") + "/" + PUZZLE_VERSION;
    // The text is cut before encoding, so no percent escape is split, though the encoded form can
    // exceed MaxTextBytes.
    return endpoint + (endpoint.find('?') == std::string::npos ? "?" : "&") + "log="
        + ServiceAddress::Encoded(text.substr(0, MaxTextBytes)) + "&apkName=" + ServiceAddress::Encoded(apkName);
}

void LogCollect::Update(float deltaSeconds)
{
    m_minuteTimer += deltaSeconds;
    if (m_minuteTimer >= 60.0f) {
        m_minuteTimer = 0.0f;
        m_sentThisMinute = 0;
        // Logged as a warning, which UploadText turns away, so this notice never uses up a send
        // itself.
        if (m_dropped > 0)
            engine::Log::Warning("log forwarding: " + std::to_string(m_dropped) + " errors of the last minute not sent");
        m_dropped = 0;
    }
    std::vector<std::string> toSend;
    {
        std::lock_guard lock(m_collected->mutex);
        // Swapping keeps the lock short and lets Send run without it; a line logged while sending
        // enters the sink, which needs this mutex.
        toSend.swap(m_collected->toSend);
    }
    for (const std::string& text : toSend)
        Send(m_address, text);
}

void LogCollect::Send(const std::string& endpoint, std::string_view text)
{
    DownloadJson* downloads = DownloadJson::Current();
    if (endpoint.empty() || !downloads)
        return;
    // Checked after the endpoint and downloader, so m_dropped counts only texts the limit held
    // back; they are not queued again.
    if (m_sentThisMinute >= MaxSendsPerMinute) {
        ++m_dropped;
        return;
    }
    ++m_sentThisMinute;
    // Fire and forget: the answer is not used.
    downloads->ServiceText(UploadAddress(endpoint, text), {});
}
