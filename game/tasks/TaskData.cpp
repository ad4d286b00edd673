#include "game/tasks/TaskData.h"

namespace {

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
    if (it != json.end() && it->is_number_integer())
        value = it->template get<int>();
}

template <class Json>
void Read(const Json& json, TaskData& task)
{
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
