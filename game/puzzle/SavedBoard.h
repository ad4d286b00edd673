#pragma once
// SavedBoard: a board in play as the save keeps it, so a closed, killed or
// powered-off game continues exactly where it was left.
//
//   {"level":3,"difficulty":0,"kind":0,"layout":"Pieces_12_C",
//    "slots":[4,0,...],      the slot of each piece (by its index)
//    "undo":[5,2,7,1],       the swaps that can still be undone, oldest first,
//                            as pairs of slots
//    "tips":1,               hints used in this attempt
//    "step":9,               changes saved in this attempt (swaps, undos, hints)
//    "ms":81234,             time played in this attempt
//    "series":[16,1,21]}     the special series shown (first level, page,
//                            end), which a special level's clear is counted in
//
// Reading checks every member (kinds, ranges, a permutation of slots); a text
// that fails is no board.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SavedBoard {
    struct Swap {
        int from = 0;
        int to = 0;
        bool operator==(const Swap&) const = default;
    };

    int level = 0;
    int difficulty = 0;
    int kind = 0; // 0 normal, 1 special, 2 daily challenge
    std::string layout;
    std::vector<int> slots;
    std::vector<Swap> undo;
    int tipsUsed = 0;
    int step = 0;
    std::int64_t playedMs = 0;
    int seriesBegin = 0;
    int seriesPage = 0;
    int seriesEnd = 0;

    bool Matches(int level, int difficulty, int kind) const;
    std::string ToJson() const;
    static std::optional<SavedBoard> FromJson(std::string_view text);
    bool operator==(const SavedBoard&) const = default;
};
