#pragma once
// ModuleHost: creates every module of the game, in two stages, and ticks them.
// Which modules, in which order, is the composition root's business
// (game/GameModules.h); the host only builds the tables it is given.
//
// Construction builds the first stage in table order (the dispatcher first, so
// every later message module joins its table list in creation order), calls
// Init() on each, then registers the host's own table with its handler for
// InitModules and its tick with TimeMgr as a FixedStep callback.
// On InitModules the second stage is built the same way and answers IntResult 1.
// Tick: the ITickable modules of the first stage, then of the second stage, in
// table order. A second stage created during this tick (InitModules comes from the
// splash's tick) is ticked in this same tick.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IMessage;
class IMessageResult;
class ITickable;

class ModuleHost final : public MessageModule {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<IModule>()> make;
    };
    using StageTable = std::vector<Entry>;

    // The first stage must start with a MessageDispatcher.
    ModuleHost(StageTable firstStage, StageTable secondStage);
    ~ModuleHost() override;

    // Handler of InitModules: builds the second stage once; IntResult 1.
    IntResult* Init(SignalMessage& message);
    // Registered with TimeMgr; `unused` is the FixedStep chain's second value.
    void Tick(int ms, float unused);

    bool SecondStageReady() const { return m_secondStageBuilt; }
    // Creation order of the modules built so far (first stage, then second).
    std::vector<std::string> ModuleNames() const;

private:
    struct Stage {
        std::vector<std::string> names;
        std::vector<std::unique_ptr<IModule>> modules;
        std::vector<ITickable*> tickables;  // borrowed from `modules`
    };
    static void Build(const StageTable& table, Stage& stage);
    static void TickStage(const Stage& stage, int ms);
    static void Destroy(Stage& stage);
    void RegisterTick();

    Stage m_firstStage;
    Stage m_secondStage;
    StageTable m_secondStageTable;
    bool m_secondStageBuilt = false;
    // TimeMgr cannot drop a callback; it holds this slot and finds it empty
    // once the host is gone.
    std::shared_ptr<ModuleHost*> m_tickSlot;
};
