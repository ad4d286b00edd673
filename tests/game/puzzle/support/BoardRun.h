#pragma once
// BoardRun: one run with a UI root, the generated "PT" package, a message bus
// that records what the pieces announce, and helpers to put a layout's
// component on the board and step its tweens.

#include "engine/res/Texture.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/UIPackage.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/Messages.h"
#include "game/core/PoolManager.h"
#include "game/core/support/ComponentRun.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/MessageRecorder.h"

namespace puzzle_test {

// Records the board's announcements: "BoardChanged", "PieceMerged" and
// "PlaySound <sound>", in order.
struct BusLog {
    BusLog()
    {
        recorder.Watch<MessageId::BoardChanged>();
        recorder.Watch<MessageId::PieceMerged>();
        recorder.Watch<MessageId::PlaySound>();
    }

    std::vector<std::string> Seen() const
    {
        std::vector<std::string> lines;
        for (const ::Seen& seen : recorder.All()) {
            if (seen.id == MessageId::BoardChanged)
                lines.push_back("BoardChanged");
            else if (seen.id == MessageId::PieceMerged)
                lines.push_back("PieceMerged");
            else
                lines.push_back("PlaySound " + seen.text);
        }
        return lines;
    }

    MessageRecorder recorder;
};

// Where the board sits on the 720 x 1280 root (pixels = units in the headless screenshots).
inline constexpr engine::Vec2 kBoardOrigin { 30.0f, 190.0f };

class BoardRun {
public:
    BoardRun()
    {
        run.resources.AddRoot(PUZZLE_ASSETS_DIR);
        run.resources.AddRoot(PUZZLE_GEN_ASSETS_DIR);
        root = std::make_unique<engine::GRoot>(run.resources);
        run.runtime.SetUiRoot(root.get());
        EXPECT_NE(engine::UIPackage::AddPackage("UI/PT"), nullptr);
    }

    ~BoardRun()
    {
        PoolManager::Release(layout);
        run.runtime.SetUiRoot(nullptr);
    }

    // The layout `name` on the board, with its pieces made.
    PieceLayout& Build(const std::string& name)
    {
        if (board)
            root->RemoveChild(board);
        PoolManager::Release(layout);
        auto component = engine::UIPackage::CreateObject("PT", name);
        EXPECT_NE(component, nullptr) << name;
        component->SetPosition(kBoardOrigin);
        board = static_cast<engine::GComponent*>(root->AddChild(std::move(component)));
        layout = PieceLayout::FromName(name);
        EXPECT_NE(layout, nullptr) << name;
        layout->CreatePieces(*board);
        return *layout;
    }

    // Steps the UI clock in 1/60 s frames.
    void Step(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            root->Update(1.0f / 60.0f);
    }

    int RunningTweens() const { return root->Context().Tweens().ActiveCount(); }

    static std::unique_ptr<engine::Texture> Picture(int number = 1)
    {
        return engine::Texture::Load(std::string(PUZZLE_GEN_ASSETS_DIR) + "/imgs/" + std::to_string(number) + ".jpg");
    }

    ComponentRun run;
    PoolManager pools;
    MessageDispatcher dispatcher;
    BusLog bus;
    std::unique_ptr<engine::GRoot> root;
    engine::GComponent* board = nullptr;
    PieceLayout* layout = nullptr;
};

} // namespace puzzle_test
