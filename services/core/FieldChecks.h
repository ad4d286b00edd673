#pragma once
// FieldChecks: what a field from outside must look like before the services
// use it. Everything else is refused with 400.

#include <cstddef>
#include <string_view>

namespace services {

constexpr std::size_t MaxNameCharacters = 32;
constexpr std::size_t MaxIdLength = 64;
constexpr std::size_t UserIdLength = 16;

// Leaderboard and achievement ids: 1 to 64 of A-Z a-z 0-9 _ . -
bool IsValidId(std::string_view id);
// User ids as the services make them: 16 lowercase hex digits.
bool IsValidUserId(std::string_view id);
// Secret tokens as the services make them: 64 lowercase hex digits.
bool IsValidToken(std::string_view token);
// Display names: valid UTF-8 (shortest forms, no surrogates), 1 to 32
// characters, no control characters, not only spaces.
bool IsValidName(std::string_view name);

} // namespace services
