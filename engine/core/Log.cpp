/*
 * Sends log text to a single process-wide sink, with one mutex guarding both the calls to it and
 * its replacement. The level shortcuts go through Write, so a sink must not log or call SetSink
 * itself: the mutex is not recursive. LogCapture swaps in its own sink and puts the former one
 * back when it ends, so nested captures have to end newest first.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so logging also works while other files' globals are still being
// constructed.
Log::Sink& CurrentSink()
{
    static Log::Sink sink = &Log::WriteToStderr;
    return sink;
}

} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text)
{
    // Worker threads may log too; the sink itself runs under the lock.
    std::lock_guard<std::mutex> lock(SinkMutex());
    // An empty sink drops the text; calling an empty std::function would throw.
    if (CurrentSink())
        CurrentSink()(level, text);
}

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::WriteToStderr(LogLevel level, std::string_view text)
{
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture()
{
    m_previous = Log::SetSink([this](LogLevel, std::string_view text) { m_lines.emplace_back(text); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(m_previous)); }

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const std::string& line : m_lines) {
        if (line.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace engine
