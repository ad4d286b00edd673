#pragma once
// UIContext: the UI toolkit's state for one run: the packages added, the
// tweens and delayed calls, the text rasterizer. The root owns it; while it
// lives it is the current one, which the static APIs (UIPackage, GTween,
// Timers) use. A new context hides the previous one until it is destroyed.

#include <memory>
#include <string>

namespace engine {

class PackageRegistry;
class Resources;
class TextRasterizer;
class TweenManager;

class UIContext {
public:
    UIContext(Resources& resources, TextRasterizer* rasterizer);
    ~UIContext();
    UIContext(const UIContext&) = delete;
    UIContext& operator=(const UIContext&) = delete;

    static UIContext* Current();

    Resources& GetResources() const { return m_resources; }
    PackageRegistry& Packages() const { return *m_packages; }
    TweenManager& Tweens() const { return *m_tweens; }

    TextRasterizer* Rasterizer() const { return m_rasterizer; }
    void SetRasterizer(TextRasterizer* rasterizer);
    // The language texts are drawn for (it picks the fonts); changing it redraws every text.
    const std::string& TextLanguage() const { return m_textLanguage; }
    void SetTextLanguage(std::string language);
    // Bumped whenever texts must be laid out again (rasterizer or language changed).
    int TextGeneration() const { return m_textGeneration; }

    // Seconds of UI time (the sum of the root's updates).
    double Time() const { return m_time; }
    void AdvanceTime(float dt) { m_time += dt; }

private:
    Resources& m_resources;
    TextRasterizer* m_rasterizer = nullptr;
    std::string m_textLanguage = "en";
    int m_textGeneration = 0;
    double m_time = 0.0;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<PackageRegistry> m_packages;
    UIContext* m_previous = nullptr;
};

} // namespace engine
