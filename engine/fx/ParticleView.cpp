/*
 * Runs a set of particle systems as one UI object, with a GTween ticker as their clock. Play
 * starts the ticker, its callback runs Advance, and Advance stops it once no system is alive. The
 * callback holds a raw `this`, so the destructor has to kill the ticker.
 */
#include "engine/fx/ParticleView.h"

#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"

#include <algorithm>

namespace engine {

ParticleView::ParticleView()
{
    SetTouchable(false);
}

ParticleView::~ParticleView() { StopTicker(); }

void ParticleView::SetAsset(const ParticleAsset& asset, Random& random)
{
    // The new systems stay idle until Play, so there is nothing left to tick.
    StopTicker();
    m_systems.clear();
    for (const ParticleEmitterSettings& settings : asset.emitters)
        m_systems.push_back(std::make_unique<ParticleSystem>(settings, random));
    MarkDirty();
}

void ParticleView::AddSystem(std::unique_ptr<ParticleSystem> system)
{
    if (system)
        m_systems.push_back(std::move(system));
}

void ParticleView::Play()
{
    for (auto& system : m_systems)
        system->Play();
    MarkDirty();
    StartTicker();
}

void ParticleView::Stop()
{
    // The ticker keeps running here, because live particles still need Advance to finish their
    // lives.
    for (auto& system : m_systems)
        system->Stop();
}

void ParticleView::Clear()
{
    for (auto& system : m_systems)
        system->Clear();
    StopTicker();
    MarkDirty();
}

bool ParticleView::IsAlive() const
{
    return std::any_of(m_systems.begin(), m_systems.end(), [](const auto& s) { return s->IsAlive(); });
}

int ParticleView::ParticleCount() const
{
    int count = 0;
    for (const auto& system : m_systems)
        count += static_cast<int>(system->Particles().size());
    return count;
}

void ParticleView::Advance(float seconds)
{
    for (auto& system : m_systems)
        system->Update(seconds);
    // Marked before the alive check, so the frame in which the last particles vanish is redrawn
    // too.
    MarkDirty();
    if (!IsAlive())
        StopTicker();
}

void ParticleView::Draw(const DrawContext& context)
{
    for (const auto& system : m_systems)
        system->Draw(context);
}

void ParticleView::StartTicker()
{
    // The stored id may belong to a tween that has already ended, so Find has to confirm it. A
    // second ticker beside a running one would advance the particles twice per frame.
    if (m_ticker && GTween::Find(m_ticker))
        return;
    GTweener* ticker = GTween::Ticker();
    if (!ticker)
        return;
    ticker->SetOwner(this)->OnUpdate([this](GTweener& tween) { Advance(tween.DeltaTime()); });
    m_ticker = ticker->Id();
}

void ParticleView::StopTicker()
{
    if (m_ticker)
        GTween::Kill(m_ticker);
    m_ticker = 0;
}

} // namespace engine
