/*
 * Makes the answers that handlers give and converts each one to whichever plain type the caller
 * reads. A Create function takes an object from PoolManager and sets its single field, the As
 * readers convert that field without changing it, and Reset puts back the field's default.
 * PoolType returns a reference that identifies the kind; the typed send compares its address
 * before casting the answer.
 */
#include "game/core/MessageResults.h"

#include "game/core/PoolManager.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

template <class Int>
Int TruncateTowardZero(float value)
{
    // NaN fails both comparisons below and would reach the final cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // Compare in double: the limits of 64-bit integers are not exact in float.
    const double wide = std::trunc(static_cast<double>(value));
    if (wide <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    // The 64-bit maximum rounds up to 2^63 as a double, so >= is needed: a value of exactly 2^63
    // would overflow the cast. With int, 3e9 gives 2147483647 and -2.7 gives -2.
    if (wide >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(wide);
}

std::string FloatText(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // to_chars writes no terminating zero, so the end pointer sets the length. 1.0f becomes "1"
    // and 0.1f becomes "0.1".
    return std::string(buffer, end);
}

} // namespace

// LongResult

LongResult* LongResult::Create(std::int64_t value)
{
    auto* result = PoolManager::Take<LongResult>();
    result->Value = value;
    return result;
}

std::int64_t LongResult::AsLong() const { return Value; }
// Going through the unsigned type drops the high half instead of saturating: 4294967301 (2^32 + 5)
// reads as 5.
int LongResult::AsInt() const { return static_cast<int>(static_cast<std::uint32_t>(Value)); }
bool LongResult::AsBool() const { return Value != 0; }
std::string LongResult::AsString() const { return std::to_string(Value); }
// A float holds 24 significant bits, so large values are rounded: 16777217 reads as 16777216.
float LongResult::AsFloat() const { return static_cast<float>(Value); }
const PoolTypeId& LongResult::PoolType() const { return PoolTypeId::Of<LongResult>(); }
void LongResult::Reset() { Value = 0; }

// IntResult

IntResult* IntResult::Create(int value)
{
    auto* result = PoolManager::Take<IntResult>();
    result->Value = value;
    return result;
}

std::int64_t IntResult::AsLong() const { return Value; }
int IntResult::AsInt() const { return Value; }
// Only 1 counts as true. A value of 2 reads as false here, while LongResult reads it as true, so
// changing an id's result kind can change its yes or no.
bool IntResult::AsBool() const { return Value == 1; }
std::string IntResult::AsString() const { return std::to_string(Value); }
float IntResult::AsFloat() const { return static_cast<float>(Value); }
const PoolTypeId& IntResult::PoolType() const { return PoolTypeId::Of<IntResult>(); }
void IntResult::Reset() { Value = 0; }

// FloatResult

FloatResult* FloatResult::Create(float value)
{
    auto* result = PoolManager::Take<FloatResult>();
    result->Value = value;
    return result;
}

std::int64_t FloatResult::AsLong() const { return TruncateTowardZero<std::int64_t>(Value); }
int FloatResult::AsInt() const { return TruncateTowardZero<int>(Value); }
// The comparison is exact, with no tolerance: 0.999f and 2.0f both read as false.
bool FloatResult::AsBool() const { return Value == 1.0f; }
std::string FloatResult::AsString() const { return FloatText(Value); }
float FloatResult::AsFloat() const { return Value; }
const PoolTypeId& FloatResult::PoolType() const { return PoolTypeId::Of<FloatResult>(); }
void FloatResult::Reset() { Value = 0.0f; }

// StringResult

StringResult* StringResult::Create(std::string_view text)
{
    auto* result = PoolManager::Take<StringResult>();
    // The characters are copied, so the caller's view only has to stay valid during this call.
    result->Text.assign(text);
    return result;
}

// The text is not parsed: even "12" reads as 0.
std::int64_t StringResult::AsLong() const { return 0; }
int StringResult::AsInt() const { return 0; }
bool StringResult::AsBool() const { return false; }
std::string StringResult::AsString() const { return Text; }
float StringResult::AsFloat() const { return 0.0f; }
const PoolTypeId& StringResult::PoolType() const { return PoolTypeId::Of<StringResult>(); }
void StringResult::Reset() { Text.clear(); }

// BoolResult

BoolResult* BoolResult::Create(bool value)
{
    auto* result = PoolManager::Take<BoolResult>();
    result->Value = value;
    return result;
}

std::int64_t BoolResult::AsLong() const { return Value ? 1 : 0; }
int BoolResult::AsInt() const { return Value ? 1 : 0; }
bool BoolResult::AsBool() const { return Value; }
std::string BoolResult::AsString() const { return Value ? "True" : "False"; }
float BoolResult::AsFloat() const { return Value ? 1.0f : 0.0f; }
const PoolTypeId& BoolResult::PoolType() const { return PoolTypeId::Of<BoolResult>(); }
void BoolResult::Reset() { Value = false; }

// TaskListResult

TaskListResult* TaskListResult::Create(std::vector<TaskData>* tasks)
{
    auto* result = PoolManager::Take<TaskListResult>();
    // Only the pointer is stored, so the list must outlive every read through this result, and a
    // null list is passed on as null.
    result->Tasks = tasks;
    return result;
}

std::int64_t TaskListResult::AsLong() const { return 0; }
int TaskListResult::AsInt() const { return 0; }
bool TaskListResult::AsBool() const { return false; }
std::string TaskListResult::AsString() const { return {}; }
float TaskListResult::AsFloat() const { return 0.0f; }
const PoolTypeId& TaskListResult::PoolType() const { return PoolTypeId::Of<TaskListResult>(); }
// Forgets the borrowed list without deleting it.
void TaskListResult::Reset() { Tasks = nullptr; }
