#pragma once
// FlashBand: a bright band sweeping across a UI image, our stand-in for a
// button-flash material. It sits just above the image in the same parent,
// copies the image's placement every frame, and draws the image's own
// picture again, additively, through narrow clip strips that follow a
// slanted line; three nested strips give the band a soft edge, and the
// picture's own shape (rounded corners, transparent parts) is kept.
//
//   time   0 ------ loopTime ------ loopTime + interval   (repeats)
//   band   sweeps left to right      not drawn

#include "engine/ui/Forward.h"
#include "engine/ui/GObject.h"
#include "engine/ui/GObjectRef.h"

#include <cstdint>

struct FlashSettings {
    engine::Color flashColor { 255, 255, 255, 255 };
    int angle = 20;          // degrees the band leans from upright
    float width = 0.25f;     // band width: a fraction of the image's width (or units when above 1)
    float loopTime = 1.0f;   // seconds of one sweep
    int interval = 2;        // seconds between sweeps
};

class FlashBand : public engine::GObject {
public:
    FlashBand(engine::GImage& image, FlashSettings settings);
    ~FlashBand() override;

    engine::GImage* Image() const;
    const FlashSettings& Settings() const { return m_settings; }
    void SetSettings(FlashSettings settings);

    // Where the band's centre line crosses the middle of the image, in the
    // image's units; false between sweeps.
    bool BandCentre(float& x) const;
    void Advance(float seconds);

    void Draw(const engine::DrawContext& context) override;

private:
    void FollowImage();

    engine::GObjectRef m_image;
    FlashSettings m_settings;
    double m_time = 0.0;
    bool m_wasShowing = false;
    std::uint64_t m_ticker = 0;
};
