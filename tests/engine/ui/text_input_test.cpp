// Typing into an input built from a package: the keyboard goes to the input
// last tapped, what it keeps is clean UTF-8 of bounded length, shown as typed.

#include "support/UiFixture.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GTextInput.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/UIPackage.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class TextInputTest : public uitest::UiFixture {
protected:
    // Runs before each test body. Fatal assertions cannot be used in a constructor, so the tests
    // check the two pointers themselves before using them.
    TextInputTest()
    {
        WriteFile("UI/Form.json", R"({"name": "Form", "components": {"Form": {"size": [720, 1280], "children": [
            {"type": "input", "name": "first", "xy": [0, 0], "size": [400, 60], "font": 30, "prompt": "Your name", "maxLength": 5},
            {"type": "input", "name": "second", "xy": [0, 100], "size": [400, 60]}]}}})");
        UIPackage::AddPackage("UI/Form");
        std::unique_ptr<GComponent> form = UIPackage::CreateObject("Form", "Form");
        // Looked up before the form is moved into the root. The move passes on ownership only, so
        // the pointers stay good afterwards.
        m_first = form->GetChildAs<GTextInput>("first");
        m_second = form->GetChildAs<GTextInput>("second");
        m_root->AddChild(std::move(form));
    }

    GTextInput* m_first = nullptr;
    GTextInput* m_second = nullptr;
};

TEST_F(TextInputTest, TypingGoesToTheInputLastTappedAndNowhereBeforeATap)
{
    ASSERT_TRUE(m_first && m_second);
    m_root->TypeText("lost");
    EXPECT_EQ(m_first->Value(), "");
    EXPECT_EQ(m_first->Text(), "[color=#A08C78]Your name[/color]") << "the prompt, in its colour, while empty";

    // The first input covers y 0 to 60 and the second y 100 to 160, so taps at 30 and 130 pick one
    // each.
    Tap({ 100, 30 });
    EXPECT_TRUE(m_first->Focused());
    m_root->TypeText("Ann");
    EXPECT_EQ(m_first->Value(), "Ann");
    EXPECT_EQ(m_first->Text(), "Ann|") << "a caret while it has the keyboard";

    Tap({ 100, 130 });
    m_root->TypeText("Bo");
    EXPECT_EQ(m_first->Value(), "Ann");
    EXPECT_EQ(m_first->Text(), "Ann") << "no caret once the keyboard moved on";
    EXPECT_EQ(m_second->Value(), "Bo");

    std::vector<std::string> submitted;
    m_second->OnSubmit([&](const std::string& value) { submitted.push_back(value); });
    // Backspace turns "Bo" into "B" before Enter, so the handler must receive the edited value.
    m_root->PressTextKey(GRoot::TextKey::Backspace);
    m_root->PressTextKey(GRoot::TextKey::Enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"B"});
}

TEST_F(TextInputTest, KeepsCleanTextOfBoundedLengthShownAsTyped)
{
    ASSERT_TRUE(m_first);
    m_first->Focus();
    m_root->TypeText("a\nb\tc");
    EXPECT_EQ(m_first->Value(), "abc") << "control characters are left out";
    // These two bytes never occur in valid UTF-8.
    m_root->TypeText("\xff\xfe");
    EXPECT_EQ(m_first->Value(), "abc") << "broken UTF-8 is left out";
    // Three characters are held and four arrive, so two fit under the limit of 5. The limit counts
    // characters: the result is 9 bytes long.
    m_root->TypeText("名前です");
    EXPECT_EQ(m_first->Value(), "abc名前") << "at most maxLength characters";
    m_root->PressTextKey(GRoot::TextKey::Backspace);
    EXPECT_EQ(m_first->Value(), "abc名") << "Backspace takes a whole character";

    // SetValue is held to the same limit as typing, so the first five characters remain, opening
    // bracket included.
    m_first->SetValue("[color=#FF0000]x");
    EXPECT_EQ(m_first->Value(), "[colo");
    EXPECT_FALSE(m_first->Markup()) << "a value is never read as markup";
}

TEST_F(TextInputTest, AnInputThatIsGoneTakesNoMoreTyping)
{
    ASSERT_TRUE(m_first);
    m_first->Focus();
    // Takes the focused input away. Its raw pointer is not used after this; only the root and its
    // context are asked.
    m_root->RemoveChildren();
    EXPECT_EQ(m_root->Context().TextFocus(), nullptr);
    m_root->TypeText("x"); // nothing to type into, and nothing breaks
    m_root->PressTextKey(GRoot::TextKey::Enter);
}

} // namespace
