#pragma once
// The message kinds of the bus: small pooled payloads. Each Create takes an
// object of its kind from the pool and fills the id and the fields in the order
// shown; Reset clears them all (numbers 0, references null, vectors (0, 0),
// strings empty, functions empty). References are borrowed: a handler must not
// keep them after it returns.
//
// Index (fields after the id, in Create order):
//   SignalMessage               (none)
//   IntMessage                  Value
//   Int2Message                 Value1, Value2
//   Int2BoolMessage             Value1, Value2, Flag
//   Int2ActionMessage           Value1, Value2, Done
//   Int3Message                 Value1, Value2, Value3
//   Int4Message                 Value1, Value2, Value3, Value4
//   LongMessage                 Value
//   StringMessage               Text
//   String2Message              Text1, Text2
//   IntVectorMessage            Value, Point
//   VectorMessage               Point
//   Int2VectorMessage           Value1, Value2, Point
//   TaskDataMessage             TaskItem
//   CallbackMessage             Callback
//   CallbackStringMessage       Callback, Text
//   FlyItemMessage              From, To, Done, Target, StartScale, Icon, Count, CurveOffset
//   VectorPairActionMessage     From, To, Done
//   VectorBoolMessage           Flag, Point
//   TaskProgressMessage         TaskKind, Amount, Flag
//   StringLongMessage           Text, Value
//   Int2VectorComponentMessage  Value1, Value2, Point, Component
//   StringIntActionMessage      Text, Value, Done

#include "engine/core/Geometry.h"
#include "game/core/IMessage.h"
#include "game/tasks/TaskType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GObject;
class GComponent;
} // namespace engine

struct TaskData;

using Action = std::function<void()>;
using BoolCallback = std::function<void(bool)>;

class SignalMessage final : public IMessage {
public:
    static SignalMessage* Create(MessageId id);

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class IntMessage final : public IMessage {
public:
    static IntMessage* Create(MessageId id, int value);

    int Value = 0;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class Int2Message final : public IMessage {
public:
    static Int2Message* Create(MessageId id, int value1, int value2);

    int Value1 = 0;
    int Value2 = 0;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class Int2BoolMessage final : public IMessage {
public:
    static Int2BoolMessage* Create(MessageId id, int value1, int value2, bool flag);

    int Value1 = 0;
    int Value2 = 0;
    bool Flag = false;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class Int2ActionMessage final : public IMessage {
public:
    static Int2ActionMessage* Create(MessageId id, int value1, int value2, Action done);

    int Value1 = 0;
    int Value2 = 0;
    Action Done;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class Int3Message final : public IMessage {
public:
    static Int3Message* Create(MessageId id, int value1, int value2, int value3);

    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class Int4Message final : public IMessage {
public:
    static Int4Message* Create(MessageId id, int value1, int value2, int value3, int value4);

    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    int Value4 = 0;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class LongMessage final : public IMessage {
public:
    static LongMessage* Create(MessageId id, std::int64_t value);

    std::int64_t Value = 0;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class StringMessage final : public IMessage {
public:
    static StringMessage* Create(MessageId id, std::string_view text);

    std::string Text;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class String2Message final : public IMessage {
public:
    static String2Message* Create(MessageId id, std::string_view text1, std::string_view text2);

    std::string Text1;
    std::string Text2;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class IntVectorMessage final : public IMessage {
public:
    static IntVectorMessage* Create(MessageId id, int value, engine::Vec2 point);

    int Value = 0;
    engine::Vec2 Point {};

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class VectorMessage final : public IMessage {
public:
    static VectorMessage* Create(MessageId id, engine::Vec2 point);

    engine::Vec2 Point {};

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class Int2VectorMessage final : public IMessage {
public:
    static Int2VectorMessage* Create(MessageId id, int value1, int value2, engine::Vec2 point);

    int Value1 = 0;
    int Value2 = 0;
    engine::Vec2 Point {};

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class TaskDataMessage final : public IMessage {
public:
    static TaskDataMessage* Create(MessageId id, TaskData* taskItem);

    TaskData* TaskItem = nullptr;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class CallbackMessage final : public IMessage {
public:
    static CallbackMessage* Create(MessageId id, BoolCallback callback);

    BoolCallback Callback;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class CallbackStringMessage final : public IMessage {
public:
    static CallbackStringMessage* Create(MessageId id, BoolCallback callback, std::string_view text);

    BoolCallback Callback;
    std::string Text;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class FlyItemMessage final : public IMessage {
public:
    static FlyItemMessage* Create(MessageId id, engine::Vec2 from, engine::Vec2 to, Action done, engine::GObject* target, float startScale, std::string_view icon, int count, int curveOffset);

    engine::Vec2 From {};
    engine::Vec2 To {};
    Action Done;
    engine::GObject* Target = nullptr;
    float StartScale = 0.0f;
    std::string Icon;
    int Count = 0;
    int CurveOffset = 0;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class VectorPairActionMessage final : public IMessage {
public:
    static VectorPairActionMessage* Create(MessageId id, engine::Vec2 from, engine::Vec2 to, Action done);

    engine::Vec2 From {};
    engine::Vec2 To {};
    Action Done;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class VectorBoolMessage final : public IMessage {
public:
    static VectorBoolMessage* Create(MessageId id, bool flag, engine::Vec2 point);

    bool Flag = false;
    engine::Vec2 Point {};

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class TaskProgressMessage final : public IMessage {
public:
    static TaskProgressMessage* Create(MessageId id, TaskType taskKind, int amount, bool flag);

    TaskType TaskKind = TaskType {};
    int Amount = 0;
    bool Flag = false;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class StringLongMessage final : public IMessage {
public:
    static StringLongMessage* Create(MessageId id, std::string_view text, std::int64_t value);

    std::string Text;
    std::int64_t Value = 0;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class Int2VectorComponentMessage final : public IMessage {
public:
    static Int2VectorComponentMessage* Create(MessageId id, int value1, int value2, engine::Vec2 point, engine::GComponent* component);

    int Value1 = 0;
    int Value2 = 0;
    engine::Vec2 Point {};
    engine::GComponent* Component = nullptr;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};

class StringIntActionMessage final : public IMessage {
public:
    static StringIntActionMessage* Create(MessageId id, std::string_view text, int value, Action done);

    std::string Text;
    int Value = 0;
    Action Done;

    const PoolTypeId& PoolType() const override;
    void Reset() override;
};
