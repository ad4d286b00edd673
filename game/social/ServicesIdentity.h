#pragma once
// ServicesIdentity: who the player is to the game services: the user id, the
// display name and the secret token the services gave at sign-up. It is kept
// in the save under "_ServicesPlayer", bound to the services it came from: a
// token is only ever sent back to the address that issued it. It is never
// logged or shown.

#include <string>

struct ServicesIdentity {
    static constexpr const char* Key = "_ServicesPlayer";

    std::string address;
    std::string userId;
    std::string name;
    std::string token;

    bool Known() const { return !userId.empty() && !token.empty(); }

    // The stored identity when it belongs to `address`; an unknown one otherwise.
    static ServicesIdentity Load(const std::string& address);
    // Stores this identity (written with the next save step).
    void Save() const;
    static void Forget();
};
