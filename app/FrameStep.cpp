/*
 * Updates the host before the UI root, so what the game changes can show in the same frame. Run
 * draws only when the root reports a change, and then clears that mark. DrawCurrent rebuilds the
 * same draw list but leaves the mark and the counters alone.
 */
#include "app/FrameStep.h"

#include "engine/core/HostObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GRoot.h"

bool FrameStep::Run()
{
    m_runtime.BeginFrame();
    const float dt = m_runtime.Frame().deltaTime;
    m_host.Update(dt);
    if (m_root)
        m_root->Update(dt);
    ++m_framesRun;
    if (!m_root || !m_renderer || !m_root->NeedsRedraw())
        return false;
    if (m_runtime.TargetFrameRate() == 0) {
        // Returning here keeps the dirty mark set, so changes held back at rate 0 are drawn in the
        // first frame after the rate returns.
        if (m_heldFrameDrawn)
            return false;
        m_heldFrameDrawn = true;
    } else {
        m_heldFrameDrawn = false;
    }
    Draw();
    return true;
}

void FrameStep::Draw()
{
    m_root->BuildDrawList(m_list);
    m_list.clearColor = Background;
    if (m_raster == Raster::EveryFrame)
        m_renderer->Draw(m_list);
    m_root->ClearDirty();
    ++m_framesDrawn;
}

bool FrameStep::DrawCurrent()
{
    if (!m_root || !m_renderer)
        return false;
    m_root->BuildDrawList(m_list);
    m_list.clearColor = Background;
    m_renderer->Draw(m_list);
    return true;
}

void FrameStep::FitOutput()
{
    if (!m_root || !m_renderer)
        return;
    int width = 0, height = 0;
    m_renderer->OutputSize(width, height);
    // A minimised window reports nothing; the layout waits for a real size.
    if (width > 0 && height > 0)
        m_root->SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
    m_root->RequestRedraw();
}
