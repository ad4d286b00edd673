#pragma once
// MoreGameList: the promoted games read from outside the game, the
// promotion server's answers and the stored list, checked before anything
// uses them. A record is taken only when
//   id          is a whole number from 1 to 999999999 (it names the icon file)
//   pkg_name    reads as a package name (letters, digits, "_", single dots)
//   name        is UTF-8 of at most 100 bytes without control characters
//   game_type, game_group, version   are whole numbers (0 when absent)
// and, in the stored list, the picture marks are 0 or 1 and _ClickNum is not
// negative. Anything else is refused and counted; at most MaxGames records
// are taken, the first ones.

#include "game/promo/MoreGame.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MoreGameList {
public:
    static constexpr std::size_t MaxGames = 100;
    static constexpr std::size_t MaxNameBytes = 100;

    struct Parsed {
        bool ok = false;            // the text was a JSON list (of the stored form)
        std::vector<MoreGame> games;
        int refused = 0;            // records that failed a check
        int beyond = 0;             // good records past MaxGames
    };

    // The list endpoint's answer: a JSON array of records.
    static Parsed FromServer(std::string_view text);
    // The stored list {"target":[...]}, with the game's own fields.
    static Parsed FromStored(std::string_view text);
    static std::string ToStored(const std::vector<MoreGame>& games);
    // The count endpoint's answer: a whole number, blanks around allowed.
    static std::optional<int> Count(std::string_view text);

    // A line for the log saying what was refused, or empty when nothing was.
    static std::string Refusals(const Parsed& parsed, std::string_view source);
};
