#pragma once
// TaskManager: the "Task" table.

#include "game/config/Task.h"
#include "game/config/Table.h"

using TaskManager = Table<Task>;
