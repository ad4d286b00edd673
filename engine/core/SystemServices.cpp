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

void RecordingSystemServices::SetWindowTitle(std::string_view title) { m_title = std::string(title); }

} // namespace engine
