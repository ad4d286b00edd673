#pragma once
// UiFixture: a fresh UI run for a test: resources (in memory and a temporary
// folder), a fake text rasterizer and a root of 720 x 1280 window pixels.

#include "FakeRasterizer.h"

#include "engine/res/Resources.h"
#include "engine/ui/GRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture();
    ~UiFixture() override;

    // Writes a file under the temporary resource root.
    void WriteFile(const std::string& path, const std::string& text);
    // Writes a w x h PNG filled with one colour under the temporary root.
    void WritePng(const std::string& path, int w, int h);
    // Steps the root `frames` times by `dt` seconds.
    void Step(float dt, int frames = 1);
    // Touch helpers in design units (the window is 720 x 1280, so pixels = units).
    void Tap(engine::Vec2 at);
    engine::ClickReport TapReport(engine::Vec2 at);

    std::filesystem::path m_dir;
    engine::Resources m_resources;
    FakeRasterizer m_rasterizer;
    std::unique_ptr<engine::GRoot> m_root;
};

} // namespace uitest
