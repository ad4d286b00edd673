#pragma once
// The message kinds of the bus: small pooled payloads, all made by one
// template. A kind is a plain struct of fields in factory order; Message<Fields>
// adds the id, the pool and the two operations every kind shares:
//   Create(id, fields...)  takes an object from the kind's pool and fills the
//                          id and the fields in order. The values must fit the
//                          fields exactly: an int64 for an int field, an int
//                          for a bool field does not compile.
//   Reset()                clears them all (numbers 0, references null,
//                          vectors (0, 0), strings and functions empty) when
//                          the message goes back to its pool. Strings keep
//                          their storage, so steady sending allocates nothing.
// References are borrowed: a handler must not keep them after it returns.
// Which kind an id travels in is fixed in MessageTraits.h.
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
#include "engine/ui/Forward.h"
#include "game/core/IMessage.h"
#include "game/core/PoolManager.h"
#include "game/core/TaskType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

struct TaskData;

using Action = std::function<void()>;
using BoolCallback = std::function<void(bool)>;

namespace message_fields {

// A value fits a field when the field can be brace-made from it: braces refuse
// narrowing (an int64 into an int, an int into a bool or a float).
template <class Field, class Value>
concept Fits = requires(Value&& value) { Field { static_cast<Value&&>(value) }; };

// How Create fills one field and Reset clears it.
template <class Field, class Value>
void Assign(Field& field, Value&& value)
{
    if constexpr (std::is_same_v<Field, std::string>) {
        field.assign(std::string_view(value));
    } else {
        static_assert(Fits<Field, Value>, "a value does not fit its message field exactly (a narrowing or a wrong type)");
        field = Field { std::forward<Value>(value) };
    }
}

template <class Field>
void Clear(Field& field)
{
    if constexpr (std::is_same_v<Field, std::string>)
        field.clear();
    else
        field = Field {};
}

} // namespace message_fields

template <class Fields>
class Message final : public IMessage, public Fields {
public:
    static constexpr const char* PoolName = Fields::KindName;

    template <class... Values>
    static Message* Create(MessageId id, Values&&... values)
    {
        static_assert(sizeof...(Values) == std::tuple_size_v<decltype(std::declval<Fields&>().Tie())>,
                      "Create takes exactly one value per field of the message kind, in field order");
        auto* message = PoolManager::Take<Message>();
        message->SetId(id);
        std::apply([&](auto&... field) { (message_fields::Assign(field, std::forward<Values>(values)), ...); },
                   message->Tie());
        return message;
    }

    const PoolTypeId& PoolType() const override { return PoolTypeId::Of<Message>(); }
    void Reset() override
    {
        SetId(MessageId {});
        std::apply([](auto&... field) { (message_fields::Clear(field), ...); }, Fields::Tie());
    }
};

// The fields of each kind. Tie() lists them in factory order.

struct SignalFields {
    static constexpr const char* KindName = "SignalMessage";
    auto Tie() { return std::tie(); }
};

struct IntFields {
    static constexpr const char* KindName = "IntMessage";
    int Value = 0;
    auto Tie() { return std::tie(Value); }
};

struct Int2Fields {
    static constexpr const char* KindName = "Int2Message";
    int Value1 = 0;
    int Value2 = 0;
    auto Tie() { return std::tie(Value1, Value2); }
};

struct Int2BoolFields {
    static constexpr const char* KindName = "Int2BoolMessage";
    int Value1 = 0;
    int Value2 = 0;
    bool Flag = false;
    auto Tie() { return std::tie(Value1, Value2, Flag); }
};

struct Int2ActionFields {
    static constexpr const char* KindName = "Int2ActionMessage";
    int Value1 = 0;
    int Value2 = 0;
    Action Done;
    auto Tie() { return std::tie(Value1, Value2, Done); }
};

struct Int3Fields {
    static constexpr const char* KindName = "Int3Message";
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    auto Tie() { return std::tie(Value1, Value2, Value3); }
};

struct Int4Fields {
    static constexpr const char* KindName = "Int4Message";
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    int Value4 = 0;
    auto Tie() { return std::tie(Value1, Value2, Value3, Value4); }
};

struct LongFields {
    static constexpr const char* KindName = "LongMessage";
    std::int64_t Value = 0;
    auto Tie() { return std::tie(Value); }
};

struct StringFields {
    static constexpr const char* KindName = "StringMessage";
    std::string Text;
    auto Tie() { return std::tie(Text); }
};

struct String2Fields {
    static constexpr const char* KindName = "String2Message";
    std::string Text1;
    std::string Text2;
    auto Tie() { return std::tie(Text1, Text2); }
};

struct IntVectorFields {
    static constexpr const char* KindName = "IntVectorMessage";
    int Value = 0;
    engine::Vec2 Point {};
    auto Tie() { return std::tie(Value, Point); }
};

struct VectorFields {
    static constexpr const char* KindName = "VectorMessage";
    engine::Vec2 Point {};
    auto Tie() { return std::tie(Point); }
};

struct Int2VectorFields {
    static constexpr const char* KindName = "Int2VectorMessage";
    int Value1 = 0;
    int Value2 = 0;
    engine::Vec2 Point {};
    auto Tie() { return std::tie(Value1, Value2, Point); }
};

struct TaskDataFields {
    static constexpr const char* KindName = "TaskDataMessage";
    TaskData* TaskItem = nullptr;
    auto Tie() { return std::tie(TaskItem); }
};

struct CallbackFields {
    static constexpr const char* KindName = "CallbackMessage";
    BoolCallback Callback;
    auto Tie() { return std::tie(Callback); }
};

struct CallbackStringFields {
    static constexpr const char* KindName = "CallbackStringMessage";
    BoolCallback Callback;
    std::string Text;
    auto Tie() { return std::tie(Callback, Text); }
};

struct FlyItemFields {
    static constexpr const char* KindName = "FlyItemMessage";
    engine::Vec2 From {};
    engine::Vec2 To {};
    Action Done;
    engine::GObject* Target = nullptr;
    float StartScale = 0.0f;
    std::string Icon;
    int Count = 0;
    int CurveOffset = 0;
    auto Tie() { return std::tie(From, To, Done, Target, StartScale, Icon, Count, CurveOffset); }
};

struct VectorPairActionFields {
    static constexpr const char* KindName = "VectorPairActionMessage";
    engine::Vec2 From {};
    engine::Vec2 To {};
    Action Done;
    auto Tie() { return std::tie(From, To, Done); }
};

struct VectorBoolFields {
    static constexpr const char* KindName = "VectorBoolMessage";
    bool Flag = false;
    engine::Vec2 Point {};
    auto Tie() { return std::tie(Flag, Point); }
};

struct TaskProgressFields {
    static constexpr const char* KindName = "TaskProgressMessage";
    TaskType TaskKind = TaskType {};
    int Amount = 0;
    bool Flag = false;
    auto Tie() { return std::tie(TaskKind, Amount, Flag); }
};

struct StringLongFields {
    static constexpr const char* KindName = "StringLongMessage";
    std::string Text;
    std::int64_t Value = 0;
    auto Tie() { return std::tie(Text, Value); }
};

struct Int2VectorComponentFields {
    static constexpr const char* KindName = "Int2VectorComponentMessage";
    int Value1 = 0;
    int Value2 = 0;
    engine::Vec2 Point {};
    engine::GComponent* Component = nullptr;
    auto Tie() { return std::tie(Value1, Value2, Point, Component); }
};

struct StringIntActionFields {
    static constexpr const char* KindName = "StringIntActionMessage";
    std::string Text;
    int Value = 0;
    Action Done;
    auto Tie() { return std::tie(Text, Value, Done); }
};

using SignalMessage = Message<SignalFields>;
using IntMessage = Message<IntFields>;
using Int2Message = Message<Int2Fields>;
using Int2BoolMessage = Message<Int2BoolFields>;
using Int2ActionMessage = Message<Int2ActionFields>;
using Int3Message = Message<Int3Fields>;
using Int4Message = Message<Int4Fields>;
using LongMessage = Message<LongFields>;
using StringMessage = Message<StringFields>;
using String2Message = Message<String2Fields>;
using IntVectorMessage = Message<IntVectorFields>;
using VectorMessage = Message<VectorFields>;
using Int2VectorMessage = Message<Int2VectorFields>;
using TaskDataMessage = Message<TaskDataFields>;
using CallbackMessage = Message<CallbackFields>;
using CallbackStringMessage = Message<CallbackStringFields>;
using FlyItemMessage = Message<FlyItemFields>;
using VectorPairActionMessage = Message<VectorPairActionFields>;
using VectorBoolMessage = Message<VectorBoolFields>;
using TaskProgressMessage = Message<TaskProgressFields>;
using StringLongMessage = Message<StringLongFields>;
using Int2VectorComponentMessage = Message<Int2VectorComponentFields>;
using StringIntActionMessage = Message<StringIntActionFields>;
