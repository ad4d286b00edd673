#pragma once
// ParticleView: particle systems shown inside the UI tree. The particles live
// in the view's own space, so they move, scale and fade with it and are drawn
// on its render layer in tree order like any other object.
//
// While any system is alive a ticker advances them with the UI clock and keeps
// the frame dirty; when all have finished the ticker ends, so a spent effect
// costs nothing.

#include "engine/fx/ParticleAsset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/GObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Random;

class ParticleView : public GObject {
public:
    ParticleView();
    ~ParticleView() override;

    // One system per emitter of the asset, all drawing from `random` (borrowed).
    void SetAsset(const ParticleAsset& asset, Random& random);
    void AddSystem(std::unique_ptr<ParticleSystem> system);
    int SystemCount() const { return static_cast<int>(m_systems.size()); }
    ParticleSystem& System(int index) { return *m_systems[index]; }

    // Plays every system from the start.
    void Play();
    // Stops emitting; live particles finish.
    void Stop();
    // Removes every particle at once.
    void Clear();
    bool IsAlive() const;
    int ParticleCount() const;

    // Advances the systems by `seconds` (the ticker calls it every frame).
    void Advance(float seconds);

    void Draw(const DrawContext& context) override;

private:
    void StartTicker();
    void StopTicker();

    std::vector<std::unique_ptr<ParticleSystem>> m_systems;
    std::uint64_t m_ticker = 0;
};

} // namespace engine
