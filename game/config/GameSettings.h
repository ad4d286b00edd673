#pragma once
// GameSettings: the game's service settings, "settings.json" among the shipped
// data (ad unit ids, store and feedback addresses, leaderboard ids, ...). The
// file is read once per run, on first use, by the run's GameSettings (one in
// GameConfig); a missing or broken file is logged once and reads as empty.
// Values are found by JSON pointer ("/services/leaderboards/levels").

#include "engine/core/ScopedCurrent.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include <string>
#include <string_view>

class GameSettings : public engine::ScopedCurrent<GameSettings> {
public:
    static constexpr const char* File = "settings.json";

    GameSettings();
    ~GameSettings();

    // The value at `pointer`, or null when there is none (or no settings).
    static const nlohmann::json* Find(std::string_view pointer);
    // The text at `pointer`; empty when absent or not a text.
    static std::string Text(std::string_view pointer);

    // The leaderboard of the game's levels.
    static std::string LevelLeaderboardId() { return Text("/services/leaderboards/levels"); }

private:
    const nlohmann::json& Loaded();

    bool m_loaded = false;
    std::unique_ptr<nlohmann::json> m_settings; // an empty object until loaded
};
