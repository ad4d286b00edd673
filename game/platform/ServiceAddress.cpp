#include "game/platform/ServiceAddress.h"

#include "engine/core/Log.h"
#include "game/config/GameSettings.h"

#include <cctype>
#include <cstdio>

std::string ServiceAddress::Read(std::string_view settingPointer)
{
    std::string address = GameSettings::Text(settingPointer);
    if (address.empty() || IsUsable(address))
        return address;
    engine::Log::Warning("settings.json" + std::string(settingPointer) + " is not an http(s) address, not used");
    return {};
}

bool ServiceAddress::IsUsable(std::string_view address)
{
    if (address.size() > MaxLength || !(address.starts_with("http://") || address.starts_with("https://")))
        return false;
    for (const unsigned char c : address) {
        if (c <= ' ' || c == 0x7F)
            return false;
    }
    return true;
}

std::string ServiceAddress::Encoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}
