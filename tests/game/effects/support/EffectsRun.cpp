/*
 * Gives effect tests a UI root with its packages loaded, a log of sound and vibration requests,
 * and ways to step the UI and picture it without a window.
 */
#include "EffectsRun.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPackage.h"
#include "game/core/Messages.h"

#include <filesystem>

EffectsRun::EffectsRun() : m_root(std::make_unique<engine::GRoot>(m_resources))
{
    m_requests.WatchAll<MessageId::PlaySound, MessageId::Vibrate>();
    m_runtime.SetUiRoot(m_root.get());
    // The game's first stage adds the shared package; these tests stand in for it.
    engine::UIPackage::AddPackage("UI/UtilsPkg");
    engine::UIPackage::AddPackage("UI/PT");
}

EffectsRun::~EffectsRun()
{
    // The runtime holds only a raw pointer, so it must let go before the root is destroyed along
    // with the members.
    m_runtime.SetUiRoot(nullptr);
}

void EffectsRun::StepUi(float seconds)
{
    // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30 frames, and 0.35 s gives 21.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i)
        m_root->Update(1.0f / 60.0f);
}

bool EffectsRun::Screenshot(const std::string& name, engine::Color clear)
{
    auto renderer = engine::Renderer::CreateHeadless(360, 640);
    // Where no headless renderer can be made the result is false, so a test expecting a picture
    // fails instead of crashing.
    if (!renderer)
        return false;
    engine::DrawList list;
    m_root->BuildDrawList(list);
    list.clearColor = clear;
    renderer->Draw(list);
    const std::filesystem::path dir = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "effects";
    std::filesystem::create_directories(dir);
    return renderer->Screenshot((dir / name).string());
}

bool EffectsRun::GeneratedArtPresent()
{
    return std::filesystem::exists(std::filesystem::path(PUZZLE_GEN_ASSETS_DIR) / "UI" / "UtilsPkg@art.json");
}
