/*
 * Saves and loads a task's own state, derives the rest from its table row, and reports the moment
 * it reaches its target. SetProgress is the step that sends messages; the other methods only
 * compute from the fields and the row.
 */
#include "game/tasks/TaskData.h"

#include "game/config/Task.h"
#include "game/core/MessageSender.h"

namespace {

// One template serves both JSON types; the plain one sorts its keys, the ordered one keeps the
// order written here.
template <class Json>
void Write(Json& json, const TaskData& task)
{
    json = Json::object();
    json["_TaskID"] = task._TaskID;
    json["_Progress"] = task._Progress;
    json["_Claimed"] = task._Claimed;
    json["_Time"] = task._Time;
}

template <class Json>
void ReadInt(const Json& json, const char* key, int& value)
{
    auto it = json.find(key);
    // A number such as 3.0 is not an integer to the library and leaves the value alone.
    if (it != json.end() && it->is_number_integer())
        value = it->template get<int>();
}

const std::string& NoText()
{
    // Static, because the text getters return a reference that must outlive the call.
    static const std::string empty;
    return empty;
}

template <class Json>
void Read(const Json& json, TaskData& task)
{
    // Resets everything, the row and achievement pointers included, so a loaded task must be bound
    // again.
    task = TaskData {};
    if (!json.is_object())
        return;
    ReadInt(json, "_TaskID", task._TaskID);
    ReadInt(json, "_Progress", task._Progress);
    ReadInt(json, "_Time", task._Time);
    auto claimed = json.find("_Claimed");
    if (claimed != json.end() && claimed->is_boolean())
        task._Claimed = claimed->template get<bool>();
}

} // namespace

void to_json(nlohmann::json& json, const TaskData& task) { Write(json, task); }
void from_json(const nlohmann::json& json, TaskData& task) { Read(json, task); }
void to_json(nlohmann::ordered_json& json, const TaskData& task) { Write(json, task); }
void from_json(const nlohmann::ordered_json& json, TaskData& task) { Read(json, task); }

int TaskData::_MaxProgress() const { return _Data ? _Data->IntParams : 0; }

int TaskData::_Reward() const { return _Data ? _Data->Reward : 0; }

TaskType TaskData::_Type() const { return static_cast<TaskType>(_Data ? _Data->bType : 0); }

bool TaskData::_IsDaily() const { return _Data && _Data->IsDaily == 1; }

int TaskData::_Lv() const { return _Data ? _Data->lv : 0; }

const std::string& TaskData::_Desc() const { return _Data ? _Data->Desc : NoText(); }

const std::string& TaskData::_StrValue() const { return _Data ? _Data->StrParams : NoText(); }

// With a target of 3, progress 2 is not reached and 3 is; with a target of 0, progress 1 is
// enough.
bool TaskData::Reached(int progress) const { return _MaxProgress() != 0 ? progress >= _MaxProgress() : progress > 0; }

bool TaskData::_CanClaim() const { return !_Claimed && Reached(_Progress); }

void TaskData::SetProgress(int value, int today)
{
    // Taken before the new value is stored: going from 2 to 3 of 3 reports, going from 3 to 4 does
    // not.
    const bool before = Reached(_Progress);
    _Progress = value;
    if (!Reached(value))
        return;
    // Stamped on each call that leaves the task reached, also when it was reached before.
    _Time = today;
    if (before)
        return;
    // The daily report can lead back into TaskDataMgr::AddProgress, so progress and day are
    // already set by now.
    if (_IsDaily())
        MessageSender::Send<MessageId::TaskProgress>(TaskType::LJ_CompleteDaily, 1, true);
    if (_HaveChengjiu())
        MessageSender::Send<MessageId::AchievementReached>(this);
}
