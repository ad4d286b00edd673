#pragma once
// ButtonFlashEffect: the module that makes buttons flash: a highlight band
// that sweeps over a UI image every few seconds (see FlashBand). Its start
// and release do nothing; the static operations work on the image given.
// A desktop renderer always has what the band needs, so there is no
// version gate here.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "game/core/IModule.h"

class FlashBand;

class ButtonFlashEffect final : public IModule {
public:
    void Init() override {}
    void Release() override {}

    // Back to the plain look: no band, white tint.
    static void Reset(engine::GImage* image);
    // A white band; `mainColor` tints the image.
    static void Flash(engine::GImage* image, engine::Color mainColor, int angle, float width, float loopTime,
                      int interval);
    // A white band; the image keeps its colour.
    static void Flash(engine::GImage* image, int angle, float width, float loopTime, int interval);
    // Both colours given.
    static void FlashImage(engine::GImage* image, engine::Color flashColor, engine::Color mainColor, int angle,
                           float width, float loopTime, int interval);

    // The band flashing over `image`, or null.
    static FlashBand* FindBand(const engine::GImage* image);
};
