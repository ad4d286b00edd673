/*
 * Describes how a Task row is built: a factory for an empty record and a list that binds each
 * column name to the member it fills.
 */
#include "game/config/Task.h"

const RecordType& Task::Type()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const RecordType type {
        "Task",
        [] { return std::make_unique<Task>(); },
        {
            IntColumn("ID", &Task::ID),
            StringColumn("Name", &Task::Name),
            StringColumn("Desc", &Task::Desc),
            IntColumn("bType", &Task::bType),
            IntColumn("StarNum", &Task::StarNum),
            IntColumn("IsDaily", &Task::IsDaily),
            IntColumn("Reward", &Task::Reward),
            IntColumn("IntParams", &Task::IntParams),
            StringColumn("StrParams", &Task::StrParams),
            IntColumn("UICoexist", &Task::UICoexist),
            IntColumn("lv", &Task::lv),
            StringColumn("achievement", &Task::achievement),
        },
    };
    return type;
}
