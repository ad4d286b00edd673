/*
 * Pairs a software renderer with a stepped clock, and makes the renderer before the object, so
 * that a failure gives null and not a backend without a renderer.
 */
#include "app/HeadlessBackend.h"

#include "engine/render/Renderer.h"

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(std::optional<double> start, int width, int height)
{
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(width, height);
    if (!renderer)
        return nullptr;
    // A player's profile only ever sees the real date.
    const double startLocalEpoch = start.value_or(engine::RealClock::LocalNow());
    // Plain new, because std::make_unique cannot reach the private constructor.
    return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(std::move(renderer), startLocalEpoch));
}

HeadlessBackend::HeadlessBackend(std::unique_ptr<engine::Renderer> renderer, double startLocalEpoch)
    : m_clock(startLocalEpoch), m_renderer(std::move(renderer))
{
}

HeadlessBackend::~HeadlessBackend() = default;
