/*
 * Reads and writes the board in play as JSON text under one key. Load looks at the open
 * transaction before the store, so it sees a write that is not committed yet. Save and Clear share
 * Write, which joins an open transaction or else flushes at once along with the pending
 * preferences.
 */
#include "game/puzzle/BoardStore.h"

#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/progress/StoreTransaction.h"

#include <variant>

std::optional<SavedBoard> BoardStore::Load()
{
    std::optional<std::string> text;
    if (const StoreTransaction* open = StoreTransaction::Current()) {
        // A waiting empty string counts as found: after Clear inside a transaction, Load returns
        // none even if the store still holds the old board.
        if (const auto* waiting = open->Find(Key); waiting && std::holds_alternative<std::string>(*waiting))
            text = std::get<std::string>(*waiting);
    }
    engine::Runtime* run = engine::Runtime::Current();
    if (!text && run)
        text = run->Store().GetString(Key);
    if (!text || text->empty())
        return std::nullopt;
    return SavedBoard::FromJson(*text);
}

void BoardStore::Save(const SavedBoard& board) { Write(board.ToJson()); }

void BoardStore::Clear() { Write(std::string()); }

void BoardStore::Write(std::string text)
{
    if (StoreTransaction* open = StoreTransaction::Current()) {
        open->Add({ Key, std::move(text) });
        return;
    }
    PlayerPrefsMgr::FlushPendingWith({ { Key, std::move(text) } });
}
