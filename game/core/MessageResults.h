#pragma once
// The result kinds a handler may answer with. Each Create takes a fresh object
// from its pool (there are no shared constants).
//
//   kind            AsLong          AsInt           AsBool        AsString         AsFloat
//   LongResult      value           low 32 bits     value != 0    decimal          value
//   IntResult       value           value           value == 1    decimal          value
//   FloatResult     toward zero     toward zero     value == 1.0  shortest text    value
//   StringResult    0               0               false         text             0 (*)
//   BoolResult      0 / 1           0 / 1           value         "True"/"False"   0 / 1 (*)
//   TaskListResult  0 (*)           0 (*)           false (*)     "" (*)           0 (*)
//
// (*) Conversions no caller uses; they answer these neutral values instead of failing.
// FloatResult's whole-number readings saturate at the type's limits and read NaN as 0.

#include "game/core/IMessageResult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TaskData;

class LongResult final : public IMessageResult {
public:
    static LongResult* Create(std::int64_t value);

    std::int64_t Value = 0;

    std::int64_t AsLong() const override;
    int AsInt() const override;
    bool AsBool() const override;
    std::string AsString() const override;
    float AsFloat() const override;
    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class IntResult final : public IMessageResult {
public:
    static IntResult* Create(int value);
    static IntResult* True() { return Create(1); }
    static IntResult* False() { return Create(0); }

    int Value = 0;

    std::int64_t AsLong() const override;
    int AsInt() const override;
    bool AsBool() const override;
    std::string AsString() const override;
    float AsFloat() const override;
    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class FloatResult final : public IMessageResult {
public:
    static FloatResult* Create(float value);
    static FloatResult* One() { return Create(1.0f); }

    float Value = 0.0f;

    std::int64_t AsLong() const override;
    int AsInt() const override;
    bool AsBool() const override;
    std::string AsString() const override;
    float AsFloat() const override;
    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class StringResult final : public IMessageResult {
public:
    static StringResult* Create(std::string_view text);

    std::string Text;

    std::int64_t AsLong() const override;
    int AsInt() const override;
    bool AsBool() const override;
    std::string AsString() const override;
    float AsFloat() const override;
    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class BoolResult final : public IMessageResult {
public:
    static BoolResult* Create(bool value);

    bool Value = false;

    std::int64_t AsLong() const override;
    int AsInt() const override;
    bool AsBool() const override;
    std::string AsString() const override;
    float AsFloat() const override;
    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

// Read through Tasks only: a borrowed view of the task module's list.
class TaskListResult final : public IMessageResult {
public:
    static TaskListResult* Create(std::vector<TaskData>* tasks);

    std::vector<TaskData>* Tasks = nullptr;

    std::int64_t AsLong() const override;
    int AsInt() const override;
    bool AsBool() const override;
    std::string AsString() const override;
    float AsFloat() const override;
    const PoolTypeId& PoolType() const override;
    void Reset() override;
};
