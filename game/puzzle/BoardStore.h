#pragma once
// BoardStore: where the board in play lives in the save: the key
// "_BoardInPlay", straight in the run's key-value store, a SavedBoard's JSON,
// or "" while no board is in play (a finished or given-up level).
//
// Each write is one transaction of the store together with the buffered
// preferences still pending (the coins a hint cost, the stars of a finished
// level), or joins the StoreTransaction in progress: a game killed at any
// moment keeps either the change and all it cost, or none of it.

#include "game/puzzle/SavedBoard.h"

#include <optional>

class BoardStore {
public:
    static constexpr const char* Key = "_BoardInPlay";

    // The board in play, or none (also for a text that does not read as one).
    static std::optional<SavedBoard> Load();
    static void Save(const SavedBoard& board);
    static void Clear();

private:
    static void Write(std::string text);
};
