/*
 * Sends a sign-up request to EmbeddedServices on real paths under the test output directory, once
 * over a fresh folder and once over a path taken by a plain file, and checks when its file appears
 * and which status comes back.
 */
#include "game/social/EmbeddedServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

services::ServiceRequest SignUp()
{
    return { "POST", "/v1/players", "", "{}", "embedded" };
}

TEST(EmbeddedServices, TheFileIsMadeAtTheFirstRequestAndAnswersIt)
{
    const std::filesystem::path folder = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "embedded-services";
    // A file left by an earlier run would make the check before the request fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EmbeddedServices services(folder.string());
    EXPECT_FALSE(std::filesystem::exists(folder / EmbeddedServices::FileName)) << "nothing is opened before a request";

    const services::ServiceResponse answer = services.Handle(SignUp());
    EXPECT_GE(answer.status, 200);
    EXPECT_LT(answer.status, 300);
    EXPECT_TRUE(std::filesystem::exists(folder / EmbeddedServices::FileName));
}

// A data folder that is a file: no services, and no request is answered, so
// the game keeps its reports for later.
TEST(EmbeddedServices, AFileThatCannotBeUsedLeavesEveryRequestUnanswered)
{
    const std::filesystem::path blocker = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "embedded-services-blocker";
    // A folder left at this path would keep the ofstream from opening, and the path would still be
    // a folder.
    std::filesystem::remove_all(blocker);
    std::ofstream(blocker) << "not a folder";
    EmbeddedServices services(blocker.string());
    EXPECT_EQ(services.Handle(SignUp()).status, 0);
    EXPECT_EQ(services.Handle(SignUp()).status, 0);
}

} // namespace
