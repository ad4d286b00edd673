// The board in play as the save keeps it: written and read back whole, and
// any text of another shape read as no board (and logged) rather than a
// board that is wrong.

#include "game/puzzle/SavedBoard.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SavedBoard ABoard()
{
    SavedBoard board;
    board.level = 12;
    board.difficulty = 2;
    board.kind = 1;
    board.layout = "Pieces_8_D";
    board.slots = { 2, 1, 0, 3, 4, 5, 7, 6 };
    board.undo = { { 0, 2 }, { 7, 6 } };
    board.tipsUsed = 2;
    board.step = 5;
    board.playedMs = 3'600'123;
    board.seriesBegin = 11;
    board.seriesPage = 1;
    board.seriesEnd = 16;
    return board;
}

TEST(SavedBoard, IsReadBackAsItWasWritten)
{
    const SavedBoard board = ABoard();
    EXPECT_EQ(SavedBoard::FromJson(board.ToJson()), board);
    EXPECT_TRUE(board.Matches(12, 2, 1));
    EXPECT_FALSE(board.Matches(12, 1, 1));
    EXPECT_FALSE(board.Matches(12, 2, 0));
}

TEST(SavedBoard, ATextOfAnotherShapeIsNoBoard)
{
    const std::string good = ABoard().ToJson();
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string cases[] = {
        "",
        "not json",
        "[1,2,3]",
        with("\"slots\":[2,1,0,3,4,5,7,6]", "\"slots\":[2,2,0,3,4,5,7,6]"), // a slot twice
        with("\"slots\":[2,1,0,3,4,5,7,6]", "\"slots\":[2,1,0,3,4,5,7,8]"), // a slot beyond the board
        with("\"slots\":[2,1,0,3,4,5,7,6]", "\"slots\":[]"),
        with("\"undo\":[0,2,7,6]", "\"undo\":[0,2,7]"),                    // half a swap
        with("\"undo\":[0,2,7,6]", "\"undo\":[0,2,7,9]"),                  // a swap off the board
        with("\"difficulty\":2", "\"difficulty\":3"),
        with("\"kind\":1", "\"kind\":\"special\""),
        with("\"step\":5", "\"step\":-1"),
        with("\"ms\":3600123", "\"ms\":1e30"),
        with(",\"tips\":2", ""),
        with("\"series\":[11,1,16]", "\"series\":[11,1]"),
    };
    for (const std::string& text : cases) {
        engine::LogCapture log;
        EXPECT_EQ(SavedBoard::FromJson(text), std::nullopt) << text;
        EXPECT_FALSE(log.Lines().empty()) << "refused without a word: " << text;
    }
}

} // namespace
