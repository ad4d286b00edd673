/*
 * Sets up and tears down one isolated UI per test and drives it by hand: time passes only through
 * Step, and touches go straight to the root.
 */
#include "UiFixture.h"

#include "engine/res/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace uitest {

namespace fs = std::filesystem;

UiFixture::UiFixture()
{
    static std::atomic<int> counter { 0 };
    // The process id separates test programs running side by side, and the counter separates
    // fixtures within one process.
    m_dir = fs::temp_directory_path()
          / ("ui_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter.fetch_add(1)));
    fs::create_directories(m_dir / "UI");
    m_resources.AddRoot(m_dir.string());
    m_root = std::make_unique<engine::GRoot>(m_resources, &m_rasterizer);
}

UiFixture::~UiFixture()
{
    // The UI goes first, while the folder and the resources it was built on still exist.
    m_root.reset();
    // With an error code remove_all reports failure instead of throwing, which must not happen in
    // a destructor.
    std::error_code ec;
    fs::remove_all(m_dir, ec);
}

void UiFixture::WriteFile(const std::string& path, const std::string& text)
{
    const fs::path file = m_dir / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void UiFixture::WritePng(const std::string& path, int w, int h)
{
    const fs::path file = m_dir / path;
    fs::create_directories(file.parent_path());
    auto texture = engine::Texture::Create(w, h);
    SDL_FillRect(texture->Surface(), nullptr, 0xFF3366CC);
    IMG_SavePNG(texture->Surface(), file.string().c_str());
}

void UiFixture::Step(float dt, int frames)
{
    for (int i = 0; i < frames; ++i)
        m_root->Update(dt);
}

void UiFixture::Tap(engine::Vec2 at) { TapReport(at); }

engine::ClickReport UiFixture::TapReport(engine::Vec2 at)
{
    m_root->TouchBegin(at);
    return m_root->TouchEnd(at);
}

} // namespace uitest
