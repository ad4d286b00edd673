/*
 * Keeps the player's identity as one JSON object in the player prefs and hands it back only for
 * the address it was stored with.
 */
#include "game/social/ServicesIdentity.h"

#include "game/core/PlayerPrefsMgr.h"

#include <nlohmann/json.hpp>

namespace {

std::string TextOf(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

ServicesIdentity ServicesIdentity::Load(const std::string& address)
{
    // With exceptions off, text that does not parse gives a discarded value, which fails the
    // is_object test and so counts as no identity.
    const nlohmann::json stored = nlohmann::json::parse(PlayerPrefsMgr::GetString(Key), nullptr, false);
    if (!stored.is_object() || TextOf(stored, "address") != address)
        return ServicesIdentity{address, "", "", ""};
    return ServicesIdentity{address, TextOf(stored, "userId"), TextOf(stored, "name"), TextOf(stored, "token")};
}

void ServicesIdentity::Save() const
{
    const nlohmann::json stored = {{"address", address}, {"userId", userId}, {"name", name}, {"token", token}};
    // The replace handler matters for names: by default dump throws on invalid UTF-8, here the bad
    // bytes become U+FFFD.
    PlayerPrefsMgr::SetString(Key, stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), true);
}

void ServicesIdentity::Forget() { PlayerPrefsMgr::SetString(Key, "", true); }
