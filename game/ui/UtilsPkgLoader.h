#pragma once
// UtilsPkgLoader: the first-stage module that adds the shared UI package
// "UI/UtilsPkg" (the input blocker of every window, the flying items, the
// floating text and the touch sparkle are built from it).

#include "game/core/IModule.h"

class UtilsPkgLoader final : public IModule {
public:
    static constexpr const char* PackagePath = "UI/UtilsPkg";

    void Init() override;
    void Release() override {}
};
