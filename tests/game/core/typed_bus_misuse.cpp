// Misuses of the typed bus that must not compile. The test suite compiles this
// file once per MISUSE value: 0 (the correct forms of the same calls) must
// compile, every other value must fail. See tests/CMakeLists.txt.

#include "game/core/MessageModule.h"
#include "game/core/MessageSender.h"

#include <cstdint>
#include <string>

class Checked : public MessageModule {
public:
    void Register()
    {
#if MISUSE == 4
        // A handler reading the wrong payload kind for its id.
        RegisterHandler<MessageId::AddCoins>([](StringMessage&) { return IntResult::True(); });
#elif MISUSE == 5
        // A handler answering with another result kind than its id's.
        RegisterHandler<MessageId::QueryRated>([](SignalMessage&) { return IntResult::True(); });
#elif MISUSE == 6
        // A handler answering an id that answers nothing.
        RegisterHandler<MessageId::StartLevel>([](Int3Message&) { return IntResult::True(); });
#else
        RegisterHandler<MessageId::AddCoins>([](IntMessage&) { return IntResult::True(); });
        RegisterHandler<MessageId::QueryRated>([](SignalMessage&) { return BoolResult::Create(true); });
        RegisterHandler<MessageId::StartLevel>([](Int3Message&) {});
#endif
    }
};

int Send(std::int64_t score, const std::string& text)
{
#if MISUSE == 1
    // A 64-bit value sent where the handler reads an int.
    MessageSender::Send<MessageId::AddCoins>(score);
#elif MISUSE == 2
    // A text sent where the handler reads an int.
    MessageSender::Send<MessageId::AddCoins>(text);
#elif MISUSE == 3
    // Reading the answer of an id that answers nothing.
    IMessageResult* answer = MessageSender::Send<MessageId::StartLevel>(1, 0, 0);
    return answer != nullptr;
#elif MISUSE == 7
    // Too few fields for the payload kind.
    MessageSender::Send<MessageId::StartLevel>(1, 0);
#else
    MessageSender::Send<MessageId::AddCoins>(static_cast<int>(score));
    MessageSender::Send<MessageId::PlaySound>(text);
    MessageSender::Send<MessageId::StartLevel>(1, 0, 0);
    MessageSender::Send<MessageId::ReportScore>(text, score);
#endif
    return 0;
}
