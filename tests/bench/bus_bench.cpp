// The cost of one message on the bus as the game sends it: build the message,
// offer it to every registered table (27, as many as the game's message
// modules), run the one handler, read the answer. Results are recycled by a
// dispatcher tick every 64 sends, as the frame loop would.
//
// Heap allocations are counted (CountedAllocations); the "allocs_per_send"
// counter is measured after warm-up and should be 0.

#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/Messages.h"
#include "game/core/PoolManager.h"

#include "bench/support/CountedAllocations.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int TableCount = 27;
constexpr int SendsPerFrame = 64;

// 26 modules with handlers for other ids, and one that answers the sent ones.
class Bus {
public:
    Bus()
    {
        std::uint16_t nextId = 100;
        for (int i = 0; i < TableCount - 1; ++i) {
            auto module = std::make_unique<MessageModule>();
            // Filler tables through the dispatcher's untyped view: ids of their own.
            IMessageHandlerTable& table = *module;
            for (int h = 0; h < 6; ++h)
                table.RegisterHandler(nextId++, [](IMessage&) { return IntResult::True(); });
            m_modules.push_back(std::move(module));
        }
        auto shop = std::make_unique<MessageModule>();
        shop->RegisterHandler<MessageId::QueryCoins>([this](SignalMessage&) { return IntResult::Create(m_coins); });
        shop->RegisterHandler<MessageId::AddCoins>([this](IntMessage& m) {
            m_coins += m.Value;
            return IntResult::True();
        });
        shop->RegisterHandler<MessageId::PlaySound>([this](StringMessage& m) {
            m_coins += static_cast<int>(m.Text.size());
            return IntResult::True();
        });
        m_modules.insert(m_modules.begin() + TableCount / 2, std::move(shop));
    }

    MessageDispatcher& Dispatcher() { return m_dispatcher; }

private:
    PoolManager m_pools;
    MessageDispatcher m_dispatcher;
    std::vector<std::unique_ptr<MessageModule>> m_modules;
    int m_coins = 0;
};

template <class SendFn>
void RunSends(benchmark::State& state, SendFn send)
{
    Bus bus;
    for (int i = 0; i < 4 * SendsPerFrame; ++i) {
        send();
        if (i % SendsPerFrame == SendsPerFrame - 1)
            bus.Dispatcher().Tick(16);
    }
    bus.Dispatcher().Tick(16);

    const long long before = g_allocations.load();
    int inFrame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(send());
        if (++inFrame == SendsPerFrame) {
            bus.Dispatcher().Tick(16);
            inFrame = 0;
        }
    }
    const long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_send"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["tables"] = bus.Dispatcher().TableCount();
}

void BM_CoinCount(benchmark::State& state)
{
    RunSends(state, [] { return MessageSender::CoinCount(); });
}

void BM_SendIntAndReadAnswer(benchmark::State& state)
{
    RunSends(state, [] {
        IMessageResult* result = MessageSender::Send<MessageId::AddCoins>(1);
        return result ? result->AsBool() : false;
    });
}

void BM_PlaySfx(benchmark::State& state)
{
    RunSends(state, [] {
        MessageSender::PlaySfx("click");
        return 0;
    });
}

void BM_UnhandledSend(benchmark::State& state)
{
    RunSends(state, [] {
        MessageSender::Send<MessageId::WindowIdle>();
        return 0;
    });
}

} // namespace

BENCHMARK(BM_CoinCount);
BENCHMARK(BM_SendIntAndReadAnswer);
BENCHMARK(BM_PlaySfx);
BENCHMARK(BM_UnhandledSend);

BENCHMARK_MAIN();
