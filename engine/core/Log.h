#pragma once
// Log: the one place log lines go. The game's log texts are written exactly as
// given; the sink is the terminal unless a test or the app replaces it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Replaces the sink; returns the previous one so it can be restored.
    static Sink SetSink(Sink sink);
    // The default sink: one line per entry on standard error.
    static void WriteToStderr(LogLevel level, std::string_view text);
};

// Collects every line logged while it lives (tests read `Lines()`).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    Log::Sink m_previous;
};

} // namespace engine
