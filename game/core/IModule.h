#pragma once
// IModule: a module of the game, created once by the module host and kept for
// the whole run.

class IModule {
public:
    virtual ~IModule() = default;
    // Called once after the module's stage is created.
    virtual void Init() = 0;
    // Gives up what the module holds (tables, windows); not used during play.
    virtual void Release() = 0;
};
