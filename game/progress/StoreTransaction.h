#pragma once
// StoreTransaction: the saves of one change of play, made to land together.
// While one lives, ProgressStorage's straight writes wait in it (and its
// straight reads see them); Commit() writes them, the buffered preferences
// still pending and whatever was added here as ONE transaction of the store
// (PlayerPrefsMgr::FlushPendingWith), so a game killed in the middle keeps
// all of the change or none of it.
//
//   StoreTransaction save;      // a hint: the tip it costs and the board it leaves
//   GameParams::UseTip(1);      // "KEY_FREE_TIP" waits in `save`
//   layout.HintOne();
//   save.Add(board.Entry());    // the board record
//   save.Commit();              // one transaction (the destructor commits too)
//
// Transactions do not nest: a newer one collects until it ends. Main thread only.

#include "engine/core/ScopedCurrent.h"
#include "engine/kv/KeyValueStore.h"

#include <optional>
#include <string_view>
#include <vector>

class StoreTransaction : public engine::ScopedCurrent<StoreTransaction> {
public:
    StoreTransaction();
    ~StoreTransaction();

    // A value written with the others; a later value of the same key replaces it.
    void Add(engine::KeyValueStore::Entry entry);
    // The value waiting for `key`, if any.
    const engine::KeyValueStore::Value* Find(std::string_view key) const;
    // Writes everything now; false (with a log line) when the store refused it.
    // Later Adds wait for another Commit.
    bool Commit();

private:
    std::vector<engine::KeyValueStore::Entry> m_entries;
};
