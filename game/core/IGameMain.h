#pragma once
// IGameMain: the host object's receiver of the platform's screen report, the
// named call "GameMain" of the native contract. MainScript implements it; the
// platform bridge finds it on the host object "main" without knowing the
// composition root above it.

#include <vector>

class IGameMain {
public:
    virtual ~IGameMain() = default;
    // {screen width px, screen height px, top inset px}.
    virtual void GameMain(const std::vector<int>& values) = 0;
};
