#include "game/core/ModuleHost.h"

#include "engine/core/Log.h"
#include "game/core/ITickable.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageResults.h"
#include "game/core/TimeMgr.h"

ModuleHost::ModuleHost(StageTable firstStage, StageTable secondStage)
    : MessageModule(Registration::Deferred), m_secondStageTable(std::move(secondStage))
{
    // No dispatcher exists before the first stage does, so the host's table
    // joins only after the first stage: its place in the order is after them.
    Build(firstStage, m_firstStage);
    RegisterWithDispatcher();
    RegisterHandler<MessageId::InitModules>([this](SignalMessage& message) { return Init(message); });
    RegisterTick();
}

ModuleHost::~ModuleHost()
{
    *m_tickSlot = nullptr;
    // Later modules may refer to earlier ones, and every message module leaves
    // the dispatcher when destroyed: take them down newest first, dispatcher last.
    if (MessageDispatcher* dispatcher = MessageDispatcher::Current())
        dispatcher->UnregisterTable(this);
    Destroy(m_secondStage);
    Destroy(m_firstStage);
}

IntResult* ModuleHost::Init(SignalMessage&)
{
    // The stage exists once per run; a repeated InitModules must not build it twice.
    if (!m_secondStageBuilt) {
        m_secondStageBuilt = true;
        Build(m_secondStageTable, m_secondStage);
    }
    return IntResult::Create(1);
}

void ModuleHost::Tick(int ms, float)
{
    TickStage(m_firstStage, ms);
    TickStage(m_secondStage, ms);
}

std::vector<std::string> ModuleHost::ModuleNames() const
{
    std::vector<std::string> names = m_firstStage.names;
    names.insert(names.end(), m_secondStage.names.begin(), m_secondStage.names.end());
    return names;
}

void ModuleHost::Build(const StageTable& table, Stage& stage)
{
    // Every module of the stage exists before any of them is initialised.
    for (const Entry& entry : table) {
        stage.names.push_back(entry.name);
        stage.modules.push_back(entry.make());
    }
    for (auto& module : stage.modules) {
        module->Init();
        if (auto* tickable = dynamic_cast<ITickable*>(module.get()))
            stage.tickables.push_back(tickable);
    }
}

void ModuleHost::TickStage(const Stage& stage, int ms)
{
    // Indexed: a module's tick may build the next stage, never this one.
    for (std::size_t i = 0; i < stage.tickables.size(); ++i)
        stage.tickables[i]->Tick(ms);
}

void ModuleHost::Destroy(Stage& stage)
{
    stage.tickables.clear();
    while (!stage.modules.empty())
        stage.modules.pop_back();
}

void ModuleHost::RegisterTick()
{
    m_tickSlot = std::make_shared<ModuleHost*>(this);
    TimeMgr* timeMgr = TimeMgr::Current();
    if (!timeMgr) {
        engine::Log::Error("ModuleHost: no TimeMgr, the modules are not ticked");
        return;
    }
    timeMgr->Register(TimerKind::FixedStep, [slot = m_tickSlot](int ms, float value) {
        if (ModuleHost* host = *slot)
            host->Tick(ms, value);
    });
}
