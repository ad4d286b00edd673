#include "game/social/ServicesEndpoint.h"

#include <string_view>

namespace {

// The host of "scheme://host[:port][/...]", brackets of an IPv6 host kept.
std::string_view HostOf(std::string_view rest)
{
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (!authority.empty() && authority.front() == '[')
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

} // namespace

bool ServicesEndpoint::IsAllowedAddress(const std::string& address)
{
    const std::string_view text = address;
    const bool secure = text.rfind("https://", 0) == 0;
    if (!secure && text.rfind("http://", 0) != 0)
        return false;
    const std::string_view rest = text.substr(secure ? 8 : 7);
    const std::string_view host = HostOf(rest);
    // "user@host" hides the host a reader sees; controls and spaces have no place in an address.
    if (host.empty() || rest.substr(0, rest.find_first_of("/?#")).find('@') != std::string_view::npos)
        return false;
    for (unsigned char c : text) {
        if (c <= ' ' || c == 0x7F)
            return false;
    }
    return secure || host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}
