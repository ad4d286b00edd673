#pragma once
// MessageRecorder: the tests' one message table for watching the bus. It
// writes down every send of the ids it is told to watch, with the payload
// summarised (numbers in `ints`, texts in `text`, callbacks kept so a test can
// answer them later), and answers an id when it is given an answer.
//
//   MessageRecorder bus;                       // joins the dispatcher now
//   bus.Watch<MessageId::AddCoins>();           // record only
//   bus.Watch<MessageId::QueryCoins>([](SignalMessage&) { return IntResult::Create(40); });
//   EXPECT_EQ(bus.Of(MessageId::AddCoins)[0].ints, (std::vector<int> { 50 }));
//
// The dispatcher hands back the answer of the last table that handles an id,
// so a recorder made after the game's modules watches their ids without
// answering them would replace their answer by none: watch ids with an
// answer, or ids nobody else answers.

#include "engine/core/Clock.h"
#include "game/core/MessageModule.h"
#include "game/core/Messages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

// One message as the recorder saw it.
struct Seen {
    MessageId id {};
    double atMs = 0.0;      // the clock given to the recorder, when it was sent
    std::vector<int> ints;  // number payloads, in field order
    std::string text;       // text payloads ("a|b" for two texts)
    BoolCallback callback;  // callback payloads, kept
    Action done;            // completion payloads, kept
};

namespace recorded {

inline void Describe(Seen&, SignalMessage&) {}
inline void Describe(Seen& seen, IntMessage& m) { seen.ints = { m.Value }; }
inline void Describe(Seen& seen, Int2Message& m) { seen.ints = { m.Value1, m.Value2 }; }
inline void Describe(Seen& seen, Int3Message& m) { seen.ints = { m.Value1, m.Value2, m.Value3 }; }
inline void Describe(Seen& seen, StringMessage& m) { seen.text = m.Text; }
inline void Describe(Seen& seen, String2Message& m) { seen.text = m.Text1 + "|" + m.Text2; }
inline void Describe(Seen& seen, StringLongMessage& m)
{
    seen.text = m.Text;
    seen.ints = { static_cast<int>(m.Value) };
}
inline void Describe(Seen& seen, CallbackMessage& m) { seen.callback = m.Callback; }
inline void Describe(Seen& seen, CallbackStringMessage& m)
{
    seen.callback = m.Callback;
    seen.text = m.Text;
}
inline void Describe(Seen& seen, TaskProgressMessage& m)
{
    seen.ints = { static_cast<int>(m.TaskKind), m.Amount, m.Flag ? 1 : 0 };
}
inline void Describe(Seen& seen, TaskDataMessage&) {}
inline void Describe(Seen& seen, FlyItemMessage& m)
{
    seen.ints = { m.Count, m.CurveOffset, static_cast<int>(std::lround(m.StartScale * 10)) };
    seen.text = m.Icon;
    seen.done = m.Done;
}

} // namespace recorded

class MessageRecorder final : public MessageModule {
public:
    explicit MessageRecorder(const engine::Clock* clock = nullptr) : m_clock(clock) {}

    // Records `Id` and answers none.
    template <MessageId Id>
    void Watch()
    {
        using Payload = typename MessageTraits<Id>::Payload;
        using Result = typename MessageTraits<Id>::Result;
        if constexpr (std::is_void_v<Result>)
            Watch<Id>([](Payload&) {});
        else
            Watch<Id>([](Payload&) -> Result* { return nullptr; });
    }

    // Records each of the ids and answers none.
    template <MessageId... Ids>
    void WatchAll()
    {
        (Watch<Ids>(), ...);
    }

    // Records `Id` and answers it with `answer(payload)`.
    template <MessageId Id, class Answer>
    void Watch(Answer answer)
    {
        using Payload = typename MessageTraits<Id>::Payload;
        RegisterHandler<Id>([this, answer](Payload& message) mutable {
            Seen seen;
            seen.id = Id;
            seen.atMs = m_clock ? m_clock->SecondsSinceStart() * 1000.0 : 0.0;
            recorded::Describe(seen, message);
            m_seen.push_back(std::move(seen));
            return answer(message);
        });
    }

    const std::vector<Seen>& All() const { return m_seen; }
    std::vector<Seen> Of(MessageId id) const
    {
        std::vector<Seen> found;
        std::copy_if(m_seen.begin(), m_seen.end(), std::back_inserter(found),
                     [id](const Seen& seen) { return seen.id == id; });
        return found;
    }
    int Count(MessageId id) const { return static_cast<int>(Of(id).size()); }
    // The number payloads of every send of `id`, in order.
    std::vector<std::vector<int>> Ints(MessageId id) const
    {
        std::vector<std::vector<int>> ints;
        for (const Seen& seen : Of(id))
            ints.push_back(seen.ints);
        return ints;
    }
    std::vector<MessageId> Ids() const
    {
        std::vector<MessageId> ids;
        for (const Seen& seen : m_seen)
            ids.push_back(seen.id);
        return ids;
    }
    void Clear() { m_seen.clear(); }

private:
    const engine::Clock* m_clock = nullptr;
    std::vector<Seen> m_seen;
};
