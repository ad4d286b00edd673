#pragma once
// UIContext: the UI toolkit's state for one run: the packages added, the
// tweens and delayed calls, the text rasterizer. The root owns it. Objects
// reach it through the tree they belong to (GObject::Context(): given by the
// builder that made them, or by the parent they join); the static APIs
// (UIPackage, GTween, Timers), which have no object, use the current one
// (ScopedCurrent).

#include "engine/core/ScopedCurrent.h"
#include "engine/ui/GObjectRef.h"

#include <memory>
#include <string>

namespace engine {

class GTextInput;
class PackageRegistry;
class Resources;
class TextRasterizer;
class TweenManager;

class UIContext : public ScopedCurrent<UIContext> {
public:
    UIContext(Resources& resources, TextRasterizer* rasterizer);
    ~UIContext();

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

    // The input that has the keyboard (GTextInput::Focus), or null; it never outlives the input.
    GTextInput* TextFocus() const;
    void SetTextFocus(GTextInput* input);

    // Seconds of UI time (the sum of the root's updates).
    double Time() const { return m_time; }
    void AdvanceTime(float dt) { m_time += dt; }

private:
    Resources& m_resources;
    TextRasterizer* m_rasterizer = nullptr;
    std::string m_textLanguage = "en";
    int m_textGeneration = 0;
    double m_time = 0.0;
    GObjectRef m_textFocus;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<PackageRegistry> m_packages;
};

} // namespace engine
