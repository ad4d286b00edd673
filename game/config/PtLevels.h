#pragma once
// PtLevels: the level lists of the game. "cfg/Levels" holds the normal levels,
// "cfg/SpecialLevels" the levels of the special puzzle series. Each line names
// the board layout of the level for difficulty 0 ("普通"), 1 ("困难") and 2
// ("专家"), comma separated; further fields are not read. The picture is not in
// the line: it follows from the level's index.
//
// Text format: a text holding the marker "travune" is the encoded form of the
// tables (markers removed, Base64 of UTF-8). Lines are split at every line
// feed and fields at every comma, keeping empty pieces and trimming nothing,
// so a final line feed makes one more (empty) level line.
//
// Static-style API; the lists belong to the run in progress (a fresh run starts
// with empty lists). Main thread only.

#include "engine/core/ScopedCurrent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PtLevels : public engine::ScopedCurrent<PtLevels> {
public:
    using LevelLine = std::vector<std::string>;
    using LevelList = std::vector<LevelLine>;

    // Out-of-range normal levels are replaced by a random line of this range.
    static constexpr int RandomLineBegin = 1000;
    static constexpr int RandomLineEnd = 2000;

    // Loads "cfg/Levels" into _LvUnit, then "cfg/SpecialLevels" into
    // _SpecialLvUnit, replacing what an earlier load put there. False (and a
    // log line) when a text is missing or its encoded form does not decode;
    // that list is then left empty.
    static bool LoadTxt();

    // Layout name of normal level `value1` at difficulty `value2`. A level that
    // is not a line index stands for a random line in [1000, 2000) (in the
    // whole list when it holds fewer than 2000 lines). "" (logged) when the
    // list is empty or the line lacks the field.
    static std::string GetUnit(int value1, int value2);
    // Layout name of special level `value1` at difficulty `value2`; "" (logged)
    // when there is no such line or field.
    static std::string GetSpecialUnit(int value1, int value2);

    static const LevelList& _LvUnit();
    static const LevelList& _SpecialLvUnit();

    // The field read for a difficulty: 2 and 1 as given, anything else 0.
    static int Column(int difficulty);
    // The lines of a level text; std::nullopt when the encoded form does not decode.
    static std::optional<LevelList> ParseText(std::string_view text);

    // The run's lists (owned by the progress store, GameParams), current
    // while they live; use the static API. Without them every list is empty.
    PtLevels() = default;

private:
    static const LevelList& NoLevels();
    static bool LoadList(std::string_view path, LevelList& into);
    static std::string Field(const LevelList& list, int line, int difficulty, std::string_view listName);

    LevelList m_lvUnit;
    LevelList m_specialLvUnit;
};
