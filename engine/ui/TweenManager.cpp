/*
 * Creates, advances and recycles tweens. A killed or completed tween stays in m_tweens until the
 * Sweep at the end of Update moves it to m_spare, where Create picks it up again; until then the
 * queries here skip it by IsFinished. Ids keep counting up while the objects are reused, so an old
 * id finds nothing, but an old GTweener pointer may stand for a different tween.
 */
#include "engine/ui/TweenManager.h"

#include "engine/ui/GTweener.h"

#include <algorithm>

namespace engine {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

GTweener* TweenManager::Create(Vec2 start, Vec2 end, float duration, bool endless)
{
    std::unique_ptr<GTweener> tweener;
    if (!m_spare.empty()) {
        tweener = std::move(m_spare.back());
        m_spare.pop_back();
    } else {
        tweener = std::make_unique<GTweener>();
    }
    // Incremented first, so ids start at 1 and callers can use 0 for "no tween".
    tweener->Reset(++m_lastId, start, end, duration, endless);
    m_tweens.push_back(std::move(tweener));
    return m_tweens.back().get();
}

void TweenManager::Update(float dt)
{
    // Index loop: callbacks may add tweens (they wait for the next update).
    const size_t count = m_tweens.size();
    // Indexed afresh each time, because an added tween can reallocate the vector. Callbacks must
    // not call Update themselves: the inner Sweep could shrink the list below `count`.
    for (size_t i = 0; i < count; ++i)
        m_tweens[i]->Advance(dt);
    Sweep();
}

void TweenManager::Sweep()
{
    // The stable form keeps the live tweens in creation order, which is also the order they are
    // advanced in.
    auto firstDone = std::stable_partition(m_tweens.begin(), m_tweens.end(),
                                           [](const auto& tweener) { return !tweener->IsFinished(); });
    for (auto it = firstDone; it != m_tweens.end(); ++it) {
        (*it)->Reset(0, {}, {}, 0.0f, false); // drops the callbacks and what they hold
        m_spare.push_back(std::move(*it));
    }
    m_tweens.erase(firstDone, m_tweens.end());
}

void TweenManager::Kill(std::uint64_t id, bool complete)
{
    if (GTweener* tweener = Find(id))
        tweener->Kill(complete);
}

GTweener* TweenManager::Find(std::uint64_t id) const
{
    for (const auto& tweener : m_tweens) {
        if (tweener->Id() == id && !tweener->IsFinished())
            return tweener.get();
    }
    return nullptr;
}

bool TweenManager::IsTweening(const GObject* target) const
{
    if (!target)
        return false;
    return std::any_of(m_tweens.begin(), m_tweens.end(), [target](const auto& tweener) {
        return !tweener->IsFinished() && tweener->Target() == target;
    });
}

void TweenManager::Kill(const GObject* target, bool complete)
{
    if (!target)
        return;
    // Only the tweens running now: a completion may start a new tween on the same target.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        if (!m_tweens[i]->IsFinished() && m_tweens[i]->Target() == target)
            m_tweens[i]->Kill(complete);
    }
}

int TweenManager::ActiveCount() const
{
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(),
                                          [](const auto& tweener) { return !tweener->IsFinished(); }));
}

// A tween without a target is left out, even if its callback moves something.
bool TweenManager::AnyMoving() const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [](const auto& tweener) {
        return !tweener->IsFinished() && tweener->HasStarted() && tweener->Target() != nullptr;
    });
}

} // namespace engine
