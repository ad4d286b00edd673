/*
 * Reaches the Task table through Instance() and hands its records out as const Task pointers,
 * singly by key or all together.
 */
#include "game/config/TaskManager.h"

#include "game/config/PerRunInstance.h"

TaskManager& TaskManager::Instance()
{
    static PerRunInstance<TaskManager> instance;
    return instance.Get();
}

const Task* TaskManager::GetSingleData(int key) { return As<Task>(Instance().Get(key)); }

std::optional<std::vector<const Task*>> TaskManager::GetDatas() { return AsList<Task>(Instance().Load()); }
