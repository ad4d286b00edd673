/*
 * Fills and clears the message payloads that travel with an id. Each Create takes an object of its
 * own class from PoolManager, writes the id and every field, and returns a raw pointer; Reset puts
 * the id and the fields back to their empty values. The two meet in ObjectPool::Release, which
 * calls Reset before it decides whether to keep or destroy the object. A kept object is not
 * constructed again, so a new field must be written in Create and cleared in Reset, or it can
 * carry a value over from an earlier message.
 */
#include "game/core/Messages.h"

#include "game/core/PoolManager.h"

#include <utility>

// SignalMessage

SignalMessage* SignalMessage::Create(MessageId id)
{
    // The result is used without a null check, here and in the other factories, so Take has to
    // deliver an object even when none is resting.
    auto* message = PoolManager::Take<SignalMessage>();
    message->SetId(id);
    return message;
}

// The class named here must be the one Create passes to Take, so that the object and its pool
// agree on the type.
const PoolTypeId& SignalMessage::PoolType() const { return PoolTypeId::Of<SignalMessage>(); }

void SignalMessage::Reset()
{
    SetId(MessageId {});
}

// IntMessage

IntMessage* IntMessage::Create(MessageId id, int value)
{
    auto* message = PoolManager::Take<IntMessage>();
    message->SetId(id);
    message->Value = value;
    return message;
}

const PoolTypeId& IntMessage::PoolType() const { return PoolTypeId::Of<IntMessage>(); }

// Must stay repeatable: ObjectPool::Release resets before it looks at InPool, so an object that
// already rests is reset a second time. Assigning constants makes that second run change nothing.
void IntMessage::Reset()
{
    SetId(MessageId {});
    Value = 0;
}

// Int2Message

Int2Message* Int2Message::Create(MessageId id, int value1, int value2)
{
    auto* message = PoolManager::Take<Int2Message>();
    message->SetId(id);
    // Both values are plain ints, so swapped arguments still compile. Create(id, 3, 7) gives
    // Value1 = 3 and Value2 = 7; sender and handler must agree on that order.
    message->Value1 = value1;
    message->Value2 = value2;
    return message;
}

const PoolTypeId& Int2Message::PoolType() const { return PoolTypeId::Of<Int2Message>(); }

void Int2Message::Reset()
{
    SetId(MessageId {});
    Value1 = 0;
    Value2 = 0;
}

// Int2BoolMessage

Int2BoolMessage* Int2BoolMessage::Create(MessageId id, int value1, int value2, bool flag)
{
    auto* message = PoolManager::Take<Int2BoolMessage>();
    message->SetId(id);
    message->Value1 = value1;
    message->Value2 = value2;
    message->Flag = flag;
    return message;
}

const PoolTypeId& Int2BoolMessage::PoolType() const { return PoolTypeId::Of<Int2BoolMessage>(); }

void Int2BoolMessage::Reset()
{
    SetId(MessageId {});
    Value1 = 0;
    Value2 = 0;
    Flag = false;
}

// Int2ActionMessage

Int2ActionMessage* Int2ActionMessage::Create(MessageId id, int value1, int value2, Action done)
{
    auto* message = PoolManager::Take<Int2ActionMessage>();
    message->SetId(id);
    message->Value1 = value1;
    message->Value2 = value2;
    // The parameter is already this function's own copy, so moving it hands its captured state to
    // the message without copying the function a second time.
    message->Done = std::move(done);
    return message;
}

const PoolTypeId& Int2ActionMessage::PoolType() const { return PoolTypeId::Of<Int2ActionMessage>(); }

void Int2ActionMessage::Reset()
{
    SetId(MessageId {});
    Value1 = 0;
    Value2 = 0;
    // Destroys whatever the function captured, so a resting message keeps nothing alive through
    // it. Done is not called here: if no handler ran it before the release, it is dropped
    // silently. Destructors of captured objects can run at this point, inside ObjectPool::Release
    // and before the message is queued.
    Done = nullptr;
}

// Int3Message

Int3Message* Int3Message::Create(MessageId id, int value1, int value2, int value3)
{
    auto* message = PoolManager::Take<Int3Message>();
    message->SetId(id);
    message->Value1 = value1;
    message->Value2 = value2;
    message->Value3 = value3;
    return message;
}

const PoolTypeId& Int3Message::PoolType() const { return PoolTypeId::Of<Int3Message>(); }

void Int3Message::Reset()
{
    SetId(MessageId {});
    Value1 = 0;
    Value2 = 0;
    Value3 = 0;
}

// Int4Message

Int4Message* Int4Message::Create(MessageId id, int value1, int value2, int value3, int value4)
{
    auto* message = PoolManager::Take<Int4Message>();
    message->SetId(id);
    // Four ints in a row are told apart by position alone, and none is range-checked, so zero and
    // negative values reach the handler as sent.
    message->Value1 = value1;
    message->Value2 = value2;
    message->Value3 = value3;
    message->Value4 = value4;
    return message;
}

const PoolTypeId& Int4Message::PoolType() const { return PoolTypeId::Of<Int4Message>(); }

void Int4Message::Reset()
{
    SetId(MessageId {});
    Value1 = 0;
    Value2 = 0;
    Value3 = 0;
    Value4 = 0;
}

// LongMessage

LongMessage* LongMessage::Create(MessageId id, std::int64_t value)
{
    auto* message = PoolManager::Take<LongMessage>();
    message->SetId(id);
    // Held in 64 bits, so an amount such as 3,000,000,000, beyond the 2,147,483,647 a 32-bit int
    // can hold, arrives intact.
    message->Value = value;
    return message;
}

const PoolTypeId& LongMessage::PoolType() const { return PoolTypeId::Of<LongMessage>(); }

void LongMessage::Reset()
{
    SetId(MessageId {});
    Value = 0;
}

// StringMessage

StringMessage* StringMessage::Create(MessageId id, std::string_view text)
{
    auto* message = PoolManager::Take<StringMessage>();
    message->SetId(id);
    // Copies the characters, so the caller's buffer only has to live until Create returns, while
    // the message can be handled later. An empty view gives an empty Text.
    message->Text.assign(text);
    return message;
}

const PoolTypeId& StringMessage::PoolType() const { return PoolTypeId::Of<StringMessage>(); }

void StringMessage::Reset()
{
    SetId(MessageId {});
    Text.clear();
}

// String2Message

String2Message* String2Message::Create(MessageId id, std::string_view text1, std::string_view text2)
{
    auto* message = PoolManager::Take<String2Message>();
    message->SetId(id);
    // The views are read after Take, so they must not point into a message that was already
    // released: its strings have been cleared, and Take may hand out that very object.
    message->Text1.assign(text1);
    message->Text2.assign(text2);
    return message;
}

const PoolTypeId& String2Message::PoolType() const { return PoolTypeId::Of<String2Message>(); }

void String2Message::Reset()
{
    SetId(MessageId {});
    Text1.clear();
    Text2.clear();
}

// IntVectorMessage

IntVectorMessage* IntVectorMessage::Create(MessageId id, int value, engine::Vec2 point)
{
    auto* message = PoolManager::Take<IntVectorMessage>();
    message->SetId(id);
    message->Value = value;
    // Stored by value: moving the caller's point afterwards does not change the message.
    message->Point = point;
    return message;
}

const PoolTypeId& IntVectorMessage::PoolType() const { return PoolTypeId::Of<IntVectorMessage>(); }

void IntVectorMessage::Reset()
{
    SetId(MessageId {});
    Value = 0;
    // A cleared Point looks the same as a real position at the origin, so it cannot serve as a
    // sign that no point was given.
    Point = {};
}

// VectorMessage

VectorMessage* VectorMessage::Create(MessageId id, engine::Vec2 point)
{
    auto* message = PoolManager::Take<VectorMessage>();
    message->SetId(id);
    message->Point = point;
    return message;
}

const PoolTypeId& VectorMessage::PoolType() const { return PoolTypeId::Of<VectorMessage>(); }

void VectorMessage::Reset()
{
    SetId(MessageId {});
    Point = {};
}

// Int2VectorMessage

Int2VectorMessage* Int2VectorMessage::Create(MessageId id, int value1, int value2, engine::Vec2 point)
{
    auto* message = PoolManager::Take<Int2VectorMessage>();
    message->SetId(id);
    message->Value1 = value1;
    message->Value2 = value2;
    message->Point = point;
    return message;
}

const PoolTypeId& Int2VectorMessage::PoolType() const { return PoolTypeId::Of<Int2VectorMessage>(); }

void Int2VectorMessage::Reset()
{
    SetId(MessageId {});
    Value1 = 0;
    Value2 = 0;
    Point = {};
}

// TaskDataMessage

TaskDataMessage* TaskDataMessage::Create(MessageId id, TaskData* taskItem)
{
    auto* message = PoolManager::Take<TaskDataMessage>();
    message->SetId(id);
    // Only the address is stored and nothing is read through it, so a null taskItem passes through
    // to the handler, and later changes to the object are visible there.
    message->TaskItem = taskItem;
    return message;
}

const PoolTypeId& TaskDataMessage::PoolType() const { return PoolTypeId::Of<TaskDataMessage>(); }

void TaskDataMessage::Reset()
{
    SetId(MessageId {});
    // Drops the address without deleting the object; its lifetime stays with whoever supplied it.
    TaskItem = nullptr;
}

// CallbackMessage

CallbackMessage* CallbackMessage::Create(MessageId id, BoolCallback callback)
{
    auto* message = PoolManager::Take<CallbackMessage>();
    message->SetId(id);
    // An empty callback is stored like any other. Calling an empty std::function throws
    // std::bad_function_call, so a handler has to test it first if a sender may leave it out.
    message->Callback = std::move(callback);
    return message;
}

const PoolTypeId& CallbackMessage::PoolType() const { return PoolTypeId::Of<CallbackMessage>(); }

void CallbackMessage::Reset()
{
    SetId(MessageId {});
    Callback = nullptr;
}

// CallbackStringMessage

CallbackStringMessage* CallbackStringMessage::Create(MessageId id, BoolCallback callback, std::string_view text)
{
    auto* message = PoolManager::Take<CallbackStringMessage>();
    message->SetId(id);
    message->Callback = std::move(callback);
    message->Text.assign(text);
    return message;
}

const PoolTypeId& CallbackStringMessage::PoolType() const { return PoolTypeId::Of<CallbackStringMessage>(); }

void CallbackStringMessage::Reset()
{
    SetId(MessageId {});
    // Callback and text are cleared differently: this releases the captures, while clearing the
    // text only sets its length to zero.
    Callback = nullptr;
    Text.clear();
}

// FlyItemMessage

FlyItemMessage* FlyItemMessage::Create(MessageId id, engine::Vec2 from, engine::Vec2 to, Action done, engine::GObject* target, float startScale, std::string_view icon, int count, int curveOffset)
{
    // Several neighbours share a type (from and to, count and curveOffset), so the compiler does
    // not notice a swapped pair. Keep the parameter order and the assignments below in step when
    // adding a field.
    auto* message = PoolManager::Take<FlyItemMessage>();
    message->SetId(id);
    message->From = from;
    message->To = to;
    message->Done = std::move(done);
    message->Target = target;
    message->StartScale = startScale;
    // A string_view cannot be built from a null char pointer, so a sender without an icon passes
    // an empty string.
    message->Icon.assign(icon);
    message->Count = count;
    message->CurveOffset = curveOffset;
    return message;
}

const PoolTypeId& FlyItemMessage::PoolType() const { return PoolTypeId::Of<FlyItemMessage>(); }

void FlyItemMessage::Reset()
{
    SetId(MessageId {});
    From = {};
    To = {};
    Done = nullptr;
    // Forgets the object so that a resting message holds no address that could outlive its target.
    Target = nullptr;
    // Zero is the cleared state, not a neutral scale of 1. It does not reach a handler by default,
    // because Create overwrites it with the sender's value.
    StartScale = 0.0f;
    Icon.clear();
    Count = 0;
    CurveOffset = 0;
}

// VectorPairActionMessage

VectorPairActionMessage* VectorPairActionMessage::Create(MessageId id, engine::Vec2 from, engine::Vec2 to, Action done)
{
    auto* message = PoolManager::Take<VectorPairActionMessage>();
    message->SetId(id);
    // The end points are kept as given, with no check that they differ, so a handler that divides
    // by their distance must allow for from equal to to.
    message->From = from;
    message->To = to;
    message->Done = std::move(done);
    return message;
}

const PoolTypeId& VectorPairActionMessage::PoolType() const { return PoolTypeId::Of<VectorPairActionMessage>(); }

void VectorPairActionMessage::Reset()
{
    SetId(MessageId {});
    From = {};
    To = {};
    Done = nullptr;
}

// VectorBoolMessage

VectorBoolMessage* VectorBoolMessage::Create(MessageId id, bool flag, engine::Vec2 point)
{
    auto* message = PoolManager::Take<VectorBoolMessage>();
    message->SetId(id);
    // The flag comes before the point in the parameters, the reverse of the order in the class
    // name.
    message->Flag = flag;
    message->Point = point;
    return message;
}

const PoolTypeId& VectorBoolMessage::PoolType() const { return PoolTypeId::Of<VectorBoolMessage>(); }

void VectorBoolMessage::Reset()
{
    SetId(MessageId {});
    Flag = false;
    Point = {};
}

// TaskProgressMessage

TaskProgressMessage* TaskProgressMessage::Create(MessageId id, TaskType taskKind, int amount, bool flag)
{
    auto* message = PoolManager::Take<TaskProgressMessage>();
    message->SetId(id);
    message->TaskKind = taskKind;
    message->Amount = amount;
    message->Flag = flag;
    return message;
}

const PoolTypeId& TaskProgressMessage::PoolType() const { return PoolTypeId::Of<TaskProgressMessage>(); }

void TaskProgressMessage::Reset()
{
    SetId(MessageId {});
    // This is the value-initialised TaskType, so a cleared message should not be read as naming a
    // chosen kind.
    TaskKind = TaskType {};
    Amount = 0;
    Flag = false;
}

// StringLongMessage

StringLongMessage* StringLongMessage::Create(MessageId id, std::string_view text, std::int64_t value)
{
    auto* message = PoolManager::Take<StringLongMessage>();
    message->SetId(id);
    message->Text.assign(text);
    // Takes the full 64-bit range, unlike the int that StringIntActionMessage pairs with its text.
    message->Value = value;
    return message;
}

const PoolTypeId& StringLongMessage::PoolType() const { return PoolTypeId::Of<StringLongMessage>(); }

void StringLongMessage::Reset()
{
    SetId(MessageId {});
    Text.clear();
    Value = 0;
}

// Int2VectorComponentMessage

Int2VectorComponentMessage* Int2VectorComponentMessage::Create(MessageId id, int value1, int value2, engine::Vec2 point, engine::GComponent* component)
{
    auto* message = PoolManager::Take<Int2VectorComponentMessage>();
    message->SetId(id);
    message->Value1 = value1;
    message->Value2 = value2;
    message->Point = point;
    // Borrowed like the other pointers: the component must still exist when the message is
    // handled, since the message does nothing to keep it alive.
    message->Component = component;
    return message;
}

const PoolTypeId& Int2VectorComponentMessage::PoolType() const { return PoolTypeId::Of<Int2VectorComponentMessage>(); }

void Int2VectorComponentMessage::Reset()
{
    SetId(MessageId {});
    Value1 = 0;
    Value2 = 0;
    Point = {};
    Component = nullptr;
}

// StringIntActionMessage

StringIntActionMessage* StringIntActionMessage::Create(MessageId id, std::string_view text, int value, Action done)
{
    auto* message = PoolManager::Take<StringIntActionMessage>();
    message->SetId(id);
    message->Text.assign(text);
    message->Value = value;
    message->Done = std::move(done);
    return message;
}

const PoolTypeId& StringIntActionMessage::PoolType() const { return PoolTypeId::Of<StringIntActionMessage>(); }

void StringIntActionMessage::Reset()
{
    SetId(MessageId {});
    Text.clear();
    Value = 0;
    // Clearing the text and number alone would leave the captures of Done alive for as long as the
    // message rests.
    Done = nullptr;
}
