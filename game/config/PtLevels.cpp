/*
 * Loads the two level lists, splits them into lines and comma fields, and returns the layout name
 * for a level and difficulty. LoadTxt has to run before the lookups: until then, or without a
 * current PtLevels, the lists are empty and both getters log and return "". Both end in Field,
 * which checks the bounds; GetUnit alone first swaps an out-of-range level for a random line.
 */
#include "game/config/PtLevels.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "game/config/EncodedText.h"

namespace {

constexpr std::string_view kLevelsPath = "cfg/Levels";
constexpr std::string_view kSpecialLevelsPath = "cfg/SpecialLevels";

// Every piece between separators, the empty ones included.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    // There is always at least one piece: an empty text gives one empty piece, and "a,,b" gives
    // "a", "" and "b".
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

int RandomInt(int min, int maxExclusive)
{
    engine::Runtime* run = engine::Runtime::Current();
    // Without a run there is no random source, so the lower bound stands in for the draw.
    return run ? run->GetRandom().Range(min, maxExclusive) : min;
}

} // namespace

bool PtLevels::LoadTxt()
{
    PtLevels* levels = Current();
    if (!levels) {
        engine::Log::Error("PtLevels: no level catalogue in this run");
        return false;
    }
    // Both loads run before their results are combined, so a failure of the first does not keep
    // the second list from loading.
    const bool normal = LoadList(kLevelsPath, levels->m_lvUnit);
    const bool special = LoadList(kSpecialLevelsPath, levels->m_specialLvUnit);
    return normal && special;
}

bool PtLevels::LoadList(std::string_view path, LevelList& into)
{
    // Cleared before anything can fail, so no lines of an earlier load survive a failed one.
    into.clear();
    engine::Runtime* run = engine::Runtime::Current();
    std::optional<std::string> text = run ? run->GetResources().LoadText(path) : std::nullopt;
    if (!text) {
        engine::Log::Error(std::string("没查到：") + std::string(path));
        return false;
    }
    std::optional<LevelList> lines = ParseText(*text);
    if (!lines) {
        engine::Log::Error(std::string("关卡文件解码失败：") + std::string(path));
        return false;
    }
    into = std::move(*lines);
    return true;
}

std::optional<PtLevels::LevelList> PtLevels::ParseText(std::string_view text)
{
    std::string decoded;
    if (EncodedText::IsEncoded(text)) {
        std::optional<std::string> bytes = EncodedText::Decode(text);
        if (!bytes)
            return std::nullopt;
        decoded = std::move(*bytes);
        // text now views decoded, which is declared outside this block so that it lives until the
        // splitting is done.
        text = decoded;
    }
    LevelList lines;
    for (const std::string& line : SplitKeepingEmpty(text, '\n'))
        lines.push_back(SplitKeepingEmpty(line, ','));
    return lines;
}

int PtLevels::Column(int difficulty)
{
    if (difficulty == 2)
        return 2;
    if (difficulty == 1)
        return 1;
    return 0;
}

std::string PtLevels::GetUnit(int value1, int value2)
{
    const LevelList& lines = _LvUnit();
    const int count = static_cast<int>(lines.size());
    if (value1 < 0 || value1 >= count) {
        // The lines from 1000 on are the replay pool; a short list (tests,
        // broken data) draws from all its lines rather than reading past its end.
        value1 = count >= RandomLineEnd ? RandomInt(RandomLineBegin, RandomLineEnd) : RandomInt(0, count);
    }
    return Field(lines, value1, value2, kLevelsPath);
}

std::string PtLevels::GetSpecialUnit(int value1, int value2)
{
    return Field(_SpecialLvUnit(), value1, value2, kSpecialLevelsPath);
}

std::string PtLevels::Field(const LevelList& list, int line, int difficulty, std::string_view listName)
{
    const int column = Column(difficulty);
    // The line is checked before list[line] is read, so the order of these conditions matters.
    // Column gives 0 to 2, so only its upper bound needs a check.
    if (line < 0 || line >= static_cast<int>(list.size()) || column >= static_cast<int>(list[line].size())) {
        engine::Log::Error(std::string("没查到：") + std::string(listName) + " " + std::to_string(line) + ","
                           + std::to_string(column));
        return {};
    }
    return list[line][column];
}

// The reference is to the current object's own list, so a later LoadTxt changes what the caller
// sees through it.
const PtLevels::LevelList& PtLevels::_LvUnit() { return Current() ? Current()->m_lvUnit : NoLevels(); }

const PtLevels::LevelList& PtLevels::_SpecialLvUnit() { return Current() ? Current()->m_specialLvUnit : NoLevels(); }

const PtLevels::LevelList& PtLevels::NoLevels()
{
    // Static, so the reference handed out stays valid after the call.
    static const LevelList none;
    return none;
}
