#include "engine/text/Bidi.h"

#include "engine/text/CharTraits.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// The character types of the bidirectional algorithm that matter without
// explicit embeddings: strong left, right and Arabic letters; European and
// Arabic numbers; the separators and terminators that can join a number;
// marks; white space and other neutrals.
enum class Type { L, R, AL, EN, AN, ES, ET, CS, NSM, WS, ON };

bool IsOdd(std::uint8_t level) { return (level & 1) != 0; }

bool IsStrong(Type type) { return type == Type::L || type == Type::R || type == Type::AL; }

// For neutrals, numbers count as right to left (N1).
bool IsNeutral(Type type) { return type == Type::WS || type == Type::ON; }
Type StrongSide(Type type) { return type == Type::L ? Type::L : Type::R; }

bool IsArabicLetterRange(char32_t code)
{
    return InRange(code, 0x0600, 0x07BF) || InRange(code, 0x0860, 0x08FF) || InRange(code, 0xFB50, 0xFDFF)
        || InRange(code, 0xFE70, 0xFEFF);
}

Type RightTypeOf(char32_t code)
{
    if (code == 0x060C)
        return Type::CS; // Arabic comma
    if (code == 0x066A || code == 0x0609 || code == 0x060A)
        return Type::ET; // Arabic percent and per mille
    if (InRange(code, 0x0600, 0x0605) || InRange(code, 0x066B, 0x066C) || code == 0x06DD)
        return Type::AN; // number signs and Arabic decimal and thousands separators
    return IsArabicLetterRange(code) ? Type::AL : Type::R;
}

Type NeutralTypeOf(char32_t code)
{
    if (code == '+' || code == '-' || code == 0x2212 || code == 0xFE62 || code == 0xFE63 || code == 0xFF0B
        || code == 0xFF0D)
        return Type::ES;
    if (code == '#' || code == '$' || code == '%' || InRange(code, 0xA2, 0xA5) || code == 0xB0 || code == 0xB1
        || InRange(code, 0x2030, 0x2034) || InRange(code, 0x20A0, 0x20CF) || code == 0xFE5F || code == 0xFE69
        || code == 0xFE6A || InRange(code, 0xFF03, 0xFF05) || code == 0xFFE0 || code == 0xFFE1 || code == 0xFFE5
        || code == 0xFFE6)
        return Type::ET;
    if (code == ',' || code == '.' || code == '/' || code == ':' || code == 0xA0 || code == 0x202F || code == 0x2044
        || code == 0xFE50 || code == 0xFE52 || code == 0xFE55 || code == 0xFF0C || code == 0xFF0E || code == 0xFF0F
        || code == 0xFF1A)
        return Type::CS;
    if (IsSpace(code) || InRange(code, 0x09, 0x0D) || InRange(code, 0x2000, 0x200A) || code == 0x2028
        || code == 0x2029)
        return Type::WS;
    return Type::ON;
}

Type TypeOf(char32_t code)
{
    if (ClingsToPrevious(code))
        return Type::NSM;
    switch (BidiClassOf(code)) {
    case BidiClass::Left:
        return Type::L;
    case BidiClass::Right:
        return RightTypeOf(code);
    case BidiClass::Digit:
        return InRange(code, 0x0660, 0x0669) ? Type::AN : Type::EN;
    case BidiClass::Neutral:
        break;
    }
    return NeutralTypeOf(code);
}

// W1: a mark takes the type of the character before it.
void ResolveMarks(std::vector<Type>& types, Type sos)
{
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i] == Type::NSM)
            types[i] = i == 0 ? sos : types[i - 1];
}

// W2, W3 and W7: a European number after an Arabic letter is an Arabic
// number; after a left-to-right letter it counts as one. Arabic letters are
// then plain right-to-left.
void ResolveNumbersByContext(std::vector<Type>& types, Type sos)
{
    Type lastStrong = sos;
    for (Type& type : types) {
        if (IsStrong(type))
            lastStrong = type;
        else if (type == Type::EN && lastStrong == Type::AL)
            type = Type::AN;
    }
    for (Type& type : types)
        if (type == Type::AL)
            type = Type::R;
}

// W4: one separator between two numbers of the same kind joins them ("1/8",
// "3:05", "1,000", "2.5"); a plus or minus only between European numbers.
void ResolveSeparators(std::vector<Type>& types)
{
    for (size_t i = 1; i + 1 < types.size(); ++i) {
        Type before = types[i - 1], after = types[i + 1];
        if (before != after || (before != Type::EN && before != Type::AN))
            continue;
        if (types[i] == Type::CS || (types[i] == Type::ES && before == Type::EN))
            types[i] = before;
    }
}

// W5: terminators next to a European number belong to it ("50%", "$5").
void ResolveTerminators(std::vector<Type>& types)
{
    for (size_t i = 0; i < types.size();) {
        if (types[i] != Type::ET) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < types.size() && types[end] == Type::ET)
            ++end;
        bool touchesNumber = (i > 0 && types[i - 1] == Type::EN) || (end < types.size() && types[end] == Type::EN);
        if (touchesNumber)
            std::fill(types.begin() + i, types.begin() + end, Type::EN);
        i = end;
    }
}

// W6 then W7: leftover separators and terminators are neutral; a European
// number after left-to-right text (or at the start of a left-to-right
// paragraph) is left-to-right.
void FinishWeakTypes(std::vector<Type>& types, Type sos)
{
    Type lastStrong = sos;
    for (Type& type : types) {
        if (type == Type::ES || type == Type::ET || type == Type::CS)
            type = Type::ON;
        else if (type == Type::L || type == Type::R)
            lastStrong = type;
        else if (type == Type::EN && lastStrong == Type::L)
            type = Type::L;
    }
}

// N1 and N2: a stretch of neutrals between two sides of one direction takes
// it; otherwise the paragraph's. The paragraph's edges count as its direction.
void ResolveNeutrals(std::vector<Type>& types, Type paragraph)
{
    for (size_t i = 0; i < types.size();) {
        if (!IsNeutral(types[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < types.size() && IsNeutral(types[end]))
            ++end;
        Type before = i == 0 ? paragraph : StrongSide(types[i - 1]);
        Type after = end == types.size() ? paragraph : StrongSide(types[end]);
        std::fill(types.begin() + i, types.begin() + end, before == after ? before : paragraph);
        i = end;
    }
}

// I1 and I2: from the paragraph's level, right-to-left text is odd and
// left-to-right text and numbers even.
std::uint8_t LevelOf(Type type, bool rtlParagraph)
{
    if (rtlParagraph)
        return type == Type::R ? 1 : 2;
    if (type == Type::R)
        return 1;
    return (type == Type::EN || type == Type::AN) ? 2 : 0;
}

} // namespace

bool IsRightToLeftParagraph(const std::vector<char32_t>& codes, bool rightToLeftDefault)
{
    for (char32_t code : codes) {
        BidiClass type = BidiClassOf(code);
        if (type == BidiClass::Left)
            return false;
        if (type == BidiClass::Right)
            return true;
    }
    return rightToLeftDefault;
}

std::vector<std::uint8_t> ResolveBidiLevels(const std::vector<char32_t>& codes, bool rtlParagraph)
{
    const Type paragraph = rtlParagraph ? Type::R : Type::L;
    std::vector<Type> types;
    types.reserve(codes.size());
    for (char32_t code : codes)
        types.push_back(TypeOf(code));
    ResolveMarks(types, paragraph);
    ResolveNumbersByContext(types, paragraph);
    ResolveSeparators(types);
    ResolveTerminators(types);
    FinishWeakTypes(types, paragraph);
    ResolveNeutrals(types, paragraph);

    std::vector<std::uint8_t> levels;
    levels.reserve(types.size());
    for (Type type : types)
        levels.push_back(LevelOf(type, rtlParagraph));
    return levels;
}

std::vector<int> VisualOrder(const std::vector<std::uint8_t>& runLevels)
{
    std::vector<int> order(runLevels.size());
    std::iota(order.begin(), order.end(), 0);
    if (runLevels.empty())
        return order;
    std::uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
    std::uint8_t lowestOdd = 0xFF;
    for (std::uint8_t level : runLevels)
        if (IsOdd(level))
            lowestOdd = std::min(lowestOdd, level);
    if (lowestOdd == 0xFF)
        return order; // nothing runs right to left
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < order.size();) {
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && runLevels[order[end]] >= level)
                ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            i = end;
        }
    }
    return order;
}

} // namespace engine
