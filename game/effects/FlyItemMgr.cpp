/*
 * Turns fly messages into pooled FlyItems and advances them until they land. The two handlers fill
 * m_items, and Tick moves each entry, then pops the target, returns the item to the pool and plays
 * the landing sound. Landing callbacks run inside Tick and may change m_items, so the loop checks
 * the list again around each call.
 */
#include "game/effects/FlyItemMgr.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GObject.h"
#include "engine/ui/GTweener.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/Messages.h"
#include "game/core/PoolManager.h"
#include "game/effects/FlyItem.h"
#include "game/effects/TouchSparkle.h"
#include "game/ui/TouchEffectHook.h"

FlyItemMgr::FlyItemMgr()
{
    RegisterHandler<MessageId::FlyItem>([this](FlyItemMessage& m) -> IntResult* {
        FlyGroup(m);
        return IntResult::Create(1);
    });
    RegisterHandler<MessageId::FlyItemBurst>([this](FlyItemMessage& m) -> IntResult* {
        FlyBurst(m);
        return IntResult::Create(1);
    });
}

FlyItemMgr::~FlyItemMgr() { Release(); }

void FlyItemMgr::Init() { TouchEffectHook::Set(&TouchSparkle::PlayAt); }

void FlyItemMgr::Release()
{
    // Items still in the air go back unlanded; their callbacks never run.
    for (FlyItem* item : m_items)
        PoolManager::Release(item);
    m_items.clear();
}

void FlyItemMgr::FlyGroup(const FlyItemMessage& message)
{
    // A weak reference, because the target may be destroyed while items are in the air.
    const engine::GObjectRef target = message.Target ? message.Target->WeakRef() : engine::GObjectRef {};
    // The bound is inclusive: Count 3 starts four items at 0, 120, 240 and 360 ms. Count 0 still
    // flies one, which carries Done; a negative Count flies none, so Done never runs.
    for (int i = 0; i <= message.Count; ++i) {
        FlyItem* item = PoolManager::Take<FlyItem>();
        item->Start({ message.From, message.To, static_cast<float>(message.CurveOffset), i * ItemGapMs,
                      message.StartScale, message.Icon, target, i == message.Count ? message.Done : nullptr });
        m_items.push_back(item);
    }
}

void FlyItemMgr::FlyBurst(const FlyItemMessage& message)
{
    engine::Random& random = engine::Runtime::Current()->GetRandom();
    const engine::GObjectRef target = message.Target ? message.Target->WeakRef() : engine::GObjectRef {};
    for (int i = 0; i < BurstItems; ++i) {
        FlyItem* item = PoolManager::Take<FlyItem>();
        const int delay = random.Range(0, 500);
        const int curve = random.Range(-200, 200);
        // Done goes with the last item started. As the delays are random, that need not be the
        // last to land, so others may still be flying when it runs.
        item->Start({ message.From, message.To, static_cast<float>(curve), delay, 1.0f, message.Icon, target,
                      i == BurstItems - 1 ? message.Done : nullptr });
        m_items.push_back(item);
    }
}

bool FlyItemMgr::Tick(int ms)
{
    // Last to first, so an item can leave the list as it lands.
    for (int i = static_cast<int>(m_items.size()) - 1; i >= 0; --i) {
        // A callback run earlier in this loop may have emptied the list. Items it added sit at the
        // end, behind the index, and wait for the next tick.
        if (i >= static_cast<int>(m_items.size()))
            continue;
        FlyItem* item = m_items[i];
        if (!item->Advance(ms))
            continue;
        if (i >= static_cast<int>(m_items.size()) || m_items[i] != item)
            continue; // the callback released the manager's items
        // The target is read before the item goes back, since FlyItem::Reset clears it.
        Pop(item->Target());
        m_items.erase(m_items.begin() + i);
        PoolManager::Release(item);
        MessageSender::PlaySfx(LandingSound);
    }
    return true;
}

void FlyItemMgr::Pop(engine::GObject* target)
{
    if (!target)
        return;
    const engine::GObjectRef ref = target->WeakRef();
    // The second tween starts only after the first ends, and the target may be gone by then, so
    // the callback holds a weak reference instead of the pointer.
    target->TweenScale({ 1.8f, 1.8f }, 0.1f)->OnComplete([ref] {
        engine::GObject* popped = ref.Get();
        if (!popped)
            return;
        popped->TweenScale({ 1.0f, 1.0f }, 0.1f)->OnComplete([] { MessageSender::Send<MessageId::Vibrate>(15, 170); });
    });
}
