/*
 * Drives an edit box by touches and direct keyboard calls, and checks its text, its focus and the
 * callbacks it makes. A journal acting as the box's delegate turns each callback into a line, so a
 * test can compare the whole sequence at once. Editing has to be opened, by a tap or by
 * openKeyboard, before typed text is accepted. At most one box is expected to hold the focus.
 */
#include "engine/ui/editbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/text/labelttf.h"
#include "engine/ui/editboxdelegate.h"
#include "engine_fixture.h"
#include "font_fixture.h"

namespace {

using engine::EditBox;
using engine::Point;
using engine::Size;
using engine::TouchPhase;
using enginetest::EngineTest;

class Journal : public engine::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { lines.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { lines.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        lines.push_back("text " + text);
    }
    // The text is read from the box at this moment, so the line also shows that the final text is
    // in place when return is reported.
    void editBoxReturn(EditBox* box) override { lines.push_back("return " + box->getText()); }
    std::vector<std::string> lines;
};

class EditBoxTest : public EngineTest {
protected:
    // A 300 x 50 box centred at (200, 200) in a running scene.
    EditBox* makeBox() {
        // Both the scene and the journal belong to the fixture, so a test can look at them after
        // the box has changed state.
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        EditBox* box = EditBox::create(Size(300, 50), engine::Node::create());
        box->setPosition(200, 200);
        box->setDelegate(&journal);
        scene->addChild(box);
        return box;
    }
    static void tap(float x, float y) {
        // Began and Ended share the touch id 1 and the same point, which makes them one tap
        // without movement.
        director()->getTouchDispatcher()->injectTouch(TouchPhase::Began, 1, Point(x, y));
        director()->getTouchDispatcher()->injectTouch(TouchPhase::Ended, 1, Point(x, y));
    }
    engine::Scene* scene = nullptr;
    Journal journal;
};

TEST_F(EditBoxTest, TypingIsCutAtTheMaximumLengthInWholeCharacters) {
    EditBox* box = makeBox();
    box->setMaxLength(4);
    // The box is not being edited yet, so the input is refused and leaves no line in the journal.
    EXPECT_FALSE(box->insertText("no keyboard yet"));
    tap(200, 200);
    ASSERT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::getFocused(), box);
    EXPECT_TRUE(box->insertText("ab"));
    // The limit is 4 characters and "ab" uses 2, so two of these three fit. Each takes three bytes
    // in UTF-8, so a limit counted in bytes would give another result.
    EXPECT_TRUE(box->insertText("中文字"));
    EXPECT_EQ(box->getText(), "ab中文");
    // A full box still answers true, as it is editing, but its text stays the same and no "text"
    // line is added for this call.
    EXPECT_TRUE(box->insertText("x"));
    EXPECT_EQ(box->getText(), "ab中文");
    EXPECT_TRUE(box->deleteBackward());
    EXPECT_EQ(box->getText(), "ab中");
    EXPECT_TRUE(box->pressReturn());
    EXPECT_FALSE(box->isEditing());
    // The end of editing is reported before the return, and the refused first input and the "x"
    // that did not fit are both absent.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"begin", "text ab", "text ab中文",
                                                       "text ab中", "end", "return ab中"}));
    EXPECT_FALSE(box->deleteBackward());
}

TEST_F(EditBoxTest, PasswordModeShowsOneMaskPerCharacter) {
    EditBox* box = makeBox();
    box->setPlaceHolder("password");
    box->setInputFlag(EditBox::InputFlag::Password);
    EXPECT_TRUE(box->isShowingPlaceHolder());
    EXPECT_EQ(box->getDisplayedText(), "password");
    box->setText("pa中");
    // Three characters make three masks, although "pa中" is five bytes long. The stored text stays
    // unmasked.
    EXPECT_EQ(box->getDisplayedText(), "***");
    EXPECT_EQ(box->getText(), "pa中");
    box->setInputFlag(EditBox::InputFlag::Sensitive);
    EXPECT_EQ(box->getDisplayedText(), "pa中");
    // Text set by the program is not cut and not reported.
    box->setMaxLength(2);
    box->setText("longer");
    EXPECT_EQ(box->getText(), "longer");
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(EditBoxTest, OpeningAnotherBoxEndsTheFirstsEditing) {
    EditBox* first = makeBox();
    // This box has no background node and is never added to the scene, so focus passes between
    // boxes without the scene's help.
    EditBox* second = EditBox::create(Size(100, 40), nullptr);
    Journal other;
    second->setDelegate(&other);
    first->openKeyboard();
    second->openKeyboard();
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    // The first box reports its end although nobody closed it directly; opening the second did
    // that.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"begin", "end"}));
    second->closeKeyboard();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

TEST_F(EditBoxTest, ABoxThatLeavesTheSceneStopsEditing) {
    EditBox* box = makeBox();
    box->openKeyboard();
    box->removeFromParent();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(EditBoxTest, ATapOutsideOpensNothing) {
    EditBox* box = makeBox();
    tap(10, 10);
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(EditBoxTest, ShowsThePlaceholderOrTheMaskedTextOnItsLabels) {
    if (!enginetest::haveCJKFont()) return;
    EditBox* box = makeBox();
    box->setFont(enginetest::kCJKFont, 18);
    box->setPlaceHolder("输入密码");
    box->setInputFlag(EditBox::InputFlag::Password);
    std::vector<engine::LabelTTF*> labels;
    for (engine::Node* child : box->getChildren()) {
        if (child->isClassNamed("LabelTTF"))
            labels.push_back(static_cast<engine::LabelTTF*>(child));
    }
    ASSERT_EQ(labels.size(), 2u);
    // Joins the text of the visible labels only. If the placeholder and the typed text were both
    // shown, the result would hold both and the comparison would fail.
    auto shown = [&labels]() -> std::string {
        std::string text;
        for (engine::LabelTTF* label : labels) {
            if (label->isVisible()) text += label->getString();
        }
        return text;
    };
    EXPECT_EQ(shown(), "输入密码");
    box->openKeyboard();
    box->insertText("ab中");
    EXPECT_EQ(shown(), "***");
    for (engine::LabelTTF* label : labels) {
        // The box is 50 high, so y 25 with a vertical anchor of 0.5 centres the text, and the
        // anchor x of 0 starts it at the padding.
        EXPECT_EQ(label->getPosition(), Point(EditBox::kTextPadding, 25));
        EXPECT_EQ(label->getAnchorPoint(), Point(0, 0.5f));
    }
    box->setInputFlag(EditBox::InputFlag::Sensitive);
    EXPECT_EQ(shown(), "ab中");
}

}  // namespace
