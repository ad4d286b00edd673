/*
 * Event turns a name and a value into a JSON line and puts it into two independent buffers:
 * m_unwritten, which Flush empties into the log, and m_waiting, which Upload sends from the front.
 * Update drives both with their own timers. A batch stays in m_waiting while it is in flight, and
 * Uploaded removes it only when the server took it. Start has to run before a flush can write, as
 * it makes the log and reads the address.
 */
#include "game/platform/AnalyseUtils.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/text/Utf8.h"
#include "game/platform/AppFolders.h"
#include "game/platform/DownloadJson.h"
#include "game/platform/ISDKUtils.h"
#include "game/platform/ServiceAddress.h"

#include <cmath>
#include <cstdio>

namespace {

// `text` as a JSON string. Texts that are not UTF-8 keep their ASCII only.
void AppendJsonText(std::string& out, std::string_view text)
{
    const bool utf8 = engine::IsValidUtf8(text);
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else if (byte < 0x80 || utf8) {
            // In valid UTF-8 the bytes from 0x80 up pass unescaped; otherwise each of them becomes
            // one '?', so the output is still valid JSON text.
            out += c;
        } else {
            out += '?';
        }
    }
    out += '"';
}

double Now()
{
    const engine::Runtime* run = engine::Runtime::Current();
    return run ? run->GetClock().LocalEpochSeconds() : 0.0;
}

} // namespace

AnalyseUtils::AnalyseUtils() = default;

// The fetch callback holds this, so a batch in flight is cancelled before the object goes; an id
// of 0 means there is none.
AnalyseUtils::~AnalyseUtils()
{
    if (m_uploadId != 0)
        if (DownloadJson* downloads = DownloadJson::Current())
            downloads->CancelService(m_uploadId);
}

std::string AnalyseUtils::Line(double time, std::string_view name, std::string_view value)
{
    std::string line;
    line.reserve(48 + name.size() + value.size());
    line += "{\"time\":";
    // floor keeps whole seconds: 1767225605.9 is written as 1767225605.
    line += std::to_string(static_cast<long long>(std::floor(time)));
    line += ",\"event\":";
    AppendJsonText(line, name);
    line += ",\"value\":";
    AppendJsonText(line, value);
    line += "}\n";
    return line;
}

void AnalyseUtils::Start()
{
    m_log = std::make_unique<AnalyticsLog>(AppFolders::PersistentDataPath());
    m_address = ServiceAddress::Read(AddressSetting);
    const std::string sign = ISDKUtils::Current() ? ISDKUtils::Current()->RequestSign() : std::string();
    if (sign.empty())
        return;
    // In "1|key|channel" first is 1 and second is 5, so the key is the 3 characters from 2 on and
    // the channel starts at 6. Fewer than two bars leave both empty.
    const size_t first = sign.find('|');
    const size_t second = first == std::string::npos ? std::string::npos : sign.find('|', first + 1);
    if (second == std::string::npos)
        return;
    m_appKey = sign.substr(first + 1, second - first - 1);
    m_channel = sign.substr(second + 1);
}

void AnalyseUtils::Event(std::string_view name, std::string_view value)
{
    std::string line = Line(Now(), name, value);
    m_unwritten += line;
    if (m_address.empty())
        return;
    // The check comes after the line has joined m_unwritten, so a full queue does not keep it from
    // the disk. The warning is given once until a batch is taken.
    if (m_waiting.size() >= MaxWaitingLines) {
        if (!m_dropReported)
            engine::Log::Warning("analytics: the address takes no events, newer ones stay on disk only");
        m_dropReported = true;
        return;
    }
    m_waiting.push_back(std::move(line));
}

void AnalyseUtils::Update(float deltaSeconds)
{
    m_flushTimer += deltaSeconds;
    if (m_flushTimer >= FlushSeconds) {
        m_flushTimer = 0.0f;
        Flush();
    }
    if (m_address.empty())
        return;
    m_uploadTimer += deltaSeconds;
    // After a batch was refused, the next try waits for the period.
    if (m_uploadTimer >= UploadSeconds || (m_waiting.size() >= UploadSoonLines && !m_lastRefused))
        Upload();
}

void AnalyseUtils::OnFocus(bool hasFocus)
{
    if (!hasFocus)
        Flush();
}

void AnalyseUtils::OnPause(bool paused)
{
    if (paused)
        Flush();
}

void AnalyseUtils::OnQuit() { Flush(); }

void AnalyseUtils::Flush()
{
    if (m_unwritten.empty() || !m_log)
        return;
    m_log->Append(m_unwritten);
    m_unwritten.clear();
}

void AnalyseUtils::Upload()
{
    DownloadJson* downloads = DownloadJson::Current();
    if (m_uploading > 0 || m_waiting.empty() || !downloads)
        return;
    // The period runs from the start of a batch, so a refused one is tried again 30 s after it was
    // sent.
    m_uploadTimer = 0.0f;
    m_uploading = std::min(m_waiting.size(), BatchLines);
    engine::FetchRequest request;
    request.url = m_address;
    request.http.method = "POST";
    request.http.headers = {"Content-Type: application/x-ndjson"};
    for (std::size_t i = 0; i < m_uploading; ++i)
        request.http.body += m_waiting[i];
    m_uploadId = downloads->ServiceFetch(std::move(request), [this](engine::FetchResult& result) {
        if (!result.Ok())
            engine::Log::Warning("analytics: batch not taken by " + m_address + " (" + result.Describe() + ")");
        Uploaded(result.Ok());
    });
}

void AnalyseUtils::Uploaded(bool taken)
{
    const std::size_t lines = m_uploading;
    m_uploadId = 0;
    m_uploading = 0;
    m_lastRefused = !taken;
    if (!taken)
        return;
    // New events only join at the back, so the first lines are still the batch that was sent.
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(lines));
    m_dropReported = false;
}
