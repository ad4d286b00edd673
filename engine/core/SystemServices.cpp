/*
 * Logs each request and keeps it in memory, reporting success where a result is expected. Opened
 * addresses and notes pile up in order of arrival, while the clipboard and the title hold only the
 * latest text.
 */
#include "engine/core/SystemServices.h"

#include "engine/core/Log.h"

namespace engine {

bool RecordingSystemServices::OpenAddress(std::string_view address)
{
    Log::Info("open address " + std::string(address));
    m_opened.emplace_back(address);
    return true;
}

bool RecordingSystemServices::SetClipboardText(std::string_view text)
{
    Log::Info("clipboard " + std::string(text));
    m_clipboard = std::string(text);
    return true;
}

void RecordingSystemServices::SetWindowTitle(std::string_view title)
{
    Log::Info("window title " + std::string(title));
    m_title = std::string(title);
}

void RecordingSystemServices::Note(std::string_view request)
{
    Log::Info("platform " + std::string(request));
    m_notes.emplace_back(request);
}

} // namespace engine
