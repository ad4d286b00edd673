#include "app/HeadlessBackend.h"

#include "engine/render/Renderer.h"

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(int width, int height)
{
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(width, height);
    if (!renderer)
        return nullptr;
    return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(std::move(renderer)));
}

HeadlessBackend::HeadlessBackend(std::unique_ptr<engine::Renderer> renderer) : m_renderer(std::move(renderer)) {}

HeadlessBackend::~HeadlessBackend() = default;
