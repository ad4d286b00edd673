/*
 * Decides whether the player's token may travel to an address, judging the scheme first and then
 * the host cut out of the part before any path, query or fragment.
 */
#include "game/social/ServicesEndpoint.h"

#include "game/platform/ServiceAddress.h"

#include <string_view>

namespace {

// The host of "scheme://host[:port][/...]", brackets of an IPv6 host kept.
std::string_view HostOf(std::string_view rest)
{
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // An IPv6 host holds colons itself, so it ends at its bracket: "[::1]:8080" gives "[::1]".
    // With no closing bracket, npos + 1 wraps to 0 and the empty host is refused.
    if (!authority.empty() && authority.front() == '[')
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

} // namespace

bool ServicesEndpoint::IsAllowedAddress(const std::string& address)
{
    const std::string_view text = address;
    if (!ServiceAddress::IsUsable(text))
        return false;
    const bool secure = text.starts_with("https://");
    const std::string_view rest = text.substr(secure ? 8 : 7);
    const std::string_view host = HostOf(rest);
    // "user@host" hides the host a reader sees.
    if (host.empty() || rest.substr(0, rest.find_first_of("/?#")).find('@') != std::string_view::npos)
        return false;
    return secure || host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}
