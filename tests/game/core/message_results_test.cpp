/*
 * Pins down how each kind of answer reads as a long, int, bool, string and float, and what is left
 * of it after its release. One table pairs a factory with the five expected readings, and a single
 * loop makes, reads and releases each result in turn. Separate tests take the floats that no whole
 * number can hold, the pooling of True and False, and the task list that is only borrowed.
 */
#include "game/core/MessageResults.h"

#include "game/core/PoolManager.h"
#include "game/tasks/TaskData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The table fills this by position, so the order of the fields has to match the order of the
// values in each row.
struct Readings {
    std::int64_t asLong;
    int asInt;
    bool asBool;
    std::string asString;
    float asFloat;
};

struct ResultCase {
    const char* name;
    // A factory and not a finished object, so a result is made only when its row is checked and is
    // back in the pool before the next one.
    std::function<IMessageResult*()> make;
    Readings expected;
};

class MessageResultsTest : public ::testing::Test {
protected:
    PoolManager pools;
};

TEST_F(MessageResultsTest, EveryKindReadsAsTheConversionTableSays)
{
    // This is 4294967297. The int reading keeps the low 32 bits and gives 1, and 2^32 gives 0, yet
    // both are true because a long tests its whole value. As a float it rounds to 4294967296,
    // since floats of that size are 512 apart.
    constexpr std::int64_t twoPow32Plus1 = (std::int64_t { 1 } << 32) + 1;
    // The bool rule differs by kind: a long is true for -3, but an int is true for 1 and false for
    // 2 and -1. Floats drop the fraction towards zero, so -2.7 reads as -2, and 1e10 fits a long
    // but stops at the largest int. A string is never parsed: "12" reads as 0.
    const std::vector<ResultCase> cases = {
        { "long 2^32+1", [] { return LongResult::Create(twoPow32Plus1); },
          { twoPow32Plus1, 1, true, "4294967297", 4294967297.0f } },
        { "long 2^32", [] { return LongResult::Create(std::int64_t { 1 } << 32); },
          { std::int64_t { 1 } << 32, 0, true, "4294967296", 4294967296.0f } },
        { "long -3", [] { return LongResult::Create(-3); }, { -3, -3, true, "-3", -3.0f } },
        { "long 0", [] { return LongResult::Create(0); }, { 0, 0, false, "0", 0.0f } },
        { "int 1", [] { return IntResult::Create(1); }, { 1, 1, true, "1", 1.0f } },
        { "int 2", [] { return IntResult::Create(2); }, { 2, 2, false, "2", 2.0f } },
        { "int -1", [] { return IntResult::Create(-1); }, { -1, -1, false, "-1", -1.0f } },
        { "int True", [] { return IntResult::True(); }, { 1, 1, true, "1", 1.0f } },
        { "int False", [] { return IntResult::False(); }, { 0, 0, false, "0", 0.0f } },
        { "float 1", [] { return FloatResult::Create(1.0f); }, { 1, 1, true, "1", 1.0f } },
        { "float One", [] { return FloatResult::One(); }, { 1, 1, true, "1", 1.0f } },
        { "float 0.9999", [] { return FloatResult::Create(0.9999f); }, { 0, 0, false, "0.9999", 0.9999f } },
        { "float 2.7", [] { return FloatResult::Create(2.7f); }, { 2, 2, false, "2.7", 2.7f } },
        { "float -2.7", [] { return FloatResult::Create(-2.7f); }, { -2, -2, false, "-2.7", -2.7f } },
        { "float 1e10", [] { return FloatResult::Create(1e10f); },
          { 10000000000, std::numeric_limits<int>::max(), false, "1e+10", 1e10f } },
        { "string", [] { return StringResult::Create("abc"); }, { 0, 0, false, "abc", 0.0f } },
        { "string digits", [] { return StringResult::Create("12"); }, { 0, 0, false, "12", 0.0f } },
        { "bool true", [] { return BoolResult::Create(true); }, { 1, 1, true, "True", 1.0f } },
        { "bool false", [] { return BoolResult::Create(false); }, { 0, 0, false, "False", 0.0f } },
        { "task list", [] { return TaskListResult::Create(nullptr); }, { 0, 0, false, "", 0.0f } },
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        IMessageResult* result = c.make();
        EXPECT_EQ(result->AsLong(), c.expected.asLong);
        EXPECT_EQ(result->AsInt(), c.expected.asInt);
        EXPECT_EQ(result->AsBool(), c.expected.asBool);
        EXPECT_EQ(result->AsString(), c.expected.asString);
        // Compares with a tolerance of a few units in the last place, where the checks above are
        // exact.
        EXPECT_FLOAT_EQ(result->AsFloat(), c.expected.asFloat);
        PoolManager::Release(result);
    }
}

TEST_F(MessageResultsTest, FloatWholeNumberReadingsStayDefinedOutsideTheirRange)
{
    // NaN is neither above nor below any limit, so clamping alone could not settle it; it reads as
    // 0.
    FloatResult* nan = FloatResult::Create(std::nanf(""));
    EXPECT_EQ(nan->AsInt(), 0);
    EXPECT_EQ(nan->AsLong(), 0);
    // Far below even the 64-bit range. A plain cast would be undefined in C++, so the readings
    // stop at the smallest value of each type.
    FloatResult* low = FloatResult::Create(-1e30f);
    EXPECT_EQ(low->AsInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(low->AsLong(), std::numeric_limits<std::int64_t>::min());
    PoolManager::Release(nan);
    PoolManager::Release(low);
}

TEST_F(MessageResultsTest, TrueAndFalseHandOutFreshObjectsAndReleaseClearsTheValue)
{
    IntResult* a = IntResult::True();
    IntResult* b = IntResult::True();
    // Both are in use at once. If True handed out one shared object, releasing a would also clear
    // b.
    EXPECT_NE(a, b);
    PoolManager::Release(a);
    EXPECT_EQ(a->Value, 0);
    IntResult* c = IntResult::False();
    // The pool gives out the object that a has just returned, now as a False.
    EXPECT_EQ(c, a);
    EXPECT_FALSE(c->AsBool());
    PoolManager::Release(b);
    PoolManager::Release(c);
}

TEST_F(MessageResultsTest, TaskListResultBorrowsTheListAndForgetsItOnRelease)
{
    std::vector<TaskData> tasks(3);
    tasks[1]._TaskID = 42;
    TaskListResult* result = TaskListResult::Create(&tasks);
    // The result points at the caller's vector and does not copy it, so the vector has to live as
    // long as the result is read.
    ASSERT_EQ(result->Tasks, &tasks);
    EXPECT_EQ((*result->Tasks)[1]._TaskID, 42);
    PoolManager::Release(result);
    EXPECT_EQ(result->Tasks, nullptr);
}

} // namespace
