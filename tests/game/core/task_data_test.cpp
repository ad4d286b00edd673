/*
 * Checks that a TaskData survives the trip through JSON and that unusable input falls back to
 * defaults.
 */
#include "game/tasks/TaskData.h"

#include <gtest/gtest.h>

namespace {

TEST(TaskDataJson, WritesTheStoredMembersInTheirOrderAndReadsThemBack)
{
    TaskData task { 7, 3, true, 200 };
    // ordered_json keeps insertion order while plain json sorts its keys, so only this form can
    // show the member order.
    nlohmann::ordered_json json = task;
    EXPECT_EQ(json.dump(), R"({"_TaskID":7,"_Progress":3,"_Claimed":true,"_Time":200})");
    EXPECT_EQ(json.get<TaskData>(), task);
    nlohmann::json plain = task;
    EXPECT_EQ(plain.get<TaskData>(), task);
}

TEST(TaskDataJson, MissingOrMistypedMembersKeepTheirDefaults)
{
    auto json = nlohmann::json::parse(R"({"_TaskID":5,"_Progress":"x","_Claimed":1})");
    TaskData task = json.get<TaskData>();
    // The text progress and the numeric claimed flag count as missing.
    EXPECT_EQ(task, (TaskData { 5, 0, false, 0 }));
    EXPECT_EQ(nlohmann::json::parse("[1,2]").get<TaskData>(), TaskData {});
}

} // namespace
