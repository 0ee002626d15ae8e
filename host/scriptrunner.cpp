// The script's interpreter (host/scriptrunner.h).
#include "host/scriptrunner.h"

#include <cstdio>
#include <fstream>

#include "app/appdelegate.h"
#include "battle/flow/battlemodule.h"
#include "battle/flow/battlescene.h"
#include "battle/map/grid.h"
#include "engine/base/log.h"
#include "engine/render/glrenderer.h"
#include "engine/render/glview.h"
#include "engine/scene/director.h"
#include "engine/scene/touchdispatcher.h"
#include "engine/ui/editbox.h"
#include "engine/ui/scrollview.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "screens/login/logincompoment.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace host {

namespace {

// Where a touch lands on the centre of the battle field's cell `fileKey` (rows counted from
// the top, as map files key cells): the cell's scene point moved by the field view's vertical
// scroll, as the battle scene reads a touch back. False without a battle or such a cell.
bool battleCellPoint(const std::string& fileKey, engine::Point& point) {
    BattleModule* module = BattleModule::getBattleModule();
    BattleScene* scene = module != nullptr ? module->getScene() : nullptr;
    if (scene == nullptr) return false;
    GridManager* grid = GridManager::sharedDirector();
    std::string key = fileKey;
    // The lookup below needs the grid's own form of the key, so the call gets a copy that it can
    // rewrite and the caller's text stays as the script gave it. A key that cannot be turned into
    // that form ends the search here.
    if (!transformGridType(key, grid->getRowNum())) return false;
    const Grid* cell = grid->getGridByKey(key);
    if (cell == nullptr) return false;
    point = grid->getGridPosition(cell->getColIndex(), cell->getRowIndex());
    if (scene->scrollView != nullptr) point.y += scene->scrollView->getContentOffset().y;
    return true;
}

// A widget path's touch: a path whose first name is "battle" goes on below the battle in
// progress (its heads-up display, which is no screen of the screen manager), any other
// starts at a screen (uiprobe::tapWidget).
engine::Node* findScriptWidget(const std::string& path) {
    const std::string battle = "battle/";
    // The slash is part of the test: "battle/a/b" looks for "a/b" below the battle module, while a
    // bare "battle" or "battlefield/a" is looked up among the screens.
    if (path.compare(0, battle.size(), battle) != 0) return uiprobe::findWidget(path);
    return uiprobe::findWidgetBelow(BattleModule::getBattleModule(), path.substr(battle.size()));
}

// The scroll view at or below a node, depth first; null for none.
engine::ScrollView* scrollViewAt(engine::Node* node) {
    if (node == nullptr) return nullptr;
    // The node itself is tested before its children, so a path may name the scroll view or a
    // container around it. With several candidates the first one in child order wins, and a scroll
    // view nested inside another is not reached.
    if (auto* view = dynamic_cast<engine::ScrollView*>(node)) return view;
    for (engine::Node* child : node->getChildren())
        if (engine::ScrollView* view = scrollViewAt(child)) return view;
    return nullptr;
}

bool tapScriptWidget(const std::string& path) {
    return uiprobe::tapNode(findScriptWidget(path));
}

}  // namespace

bool writeDump(const std::string& path, const std::string& texts) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << texts;
    // Closing flushes the buffered text, so the test after it also catches a write that fails only
    // at the flush. A file that could not be opened fails the same test.
    file.close();
    if (!file) return false;
    engine::log("[kesra] dump %s", path.c_str());
    return true;
}

// login() takes no arguments, so the account, the password and the zone have to be in the player
// object before it is called.
void loginWith(const std::string& account, const std::string& password, int zone) {
    LoginCompoment::loadFirstLoginData();
    MainCharacter* player = MainCharacter::getInstance();
    player->set_input_username(account);
    player->set_input_password(password);
    player->set_loginZone(zone);
    player->login();
}

// Runs steps back to back within one frame until one of them gives the frame up: a wait, an until
// not yet reached, a screenshot or a failed step. next_ keeps the place between calls, so the
// following call goes on from there.
void ScriptRunner::beforeFrame(AppDelegate& app, const StartWatch& watch) {
    if (waiting_ > 0) {
        --waiting_;
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::TouchDispatcher* touches = director->getTouchDispatcher();
    while (next_ < steps_.size() && waiting_ == 0 && !quit_) {
        const host::ScriptStep& step = steps_[next_];
        const float* p = step.points;
        // Until is handled before next_ moves on, because the same step has to be tested again in
        // each frame until it is reached.
        if (step.kind == host::ScriptStep::Kind::Until) {
            if (!watch.reached(step)) {
                auto now = std::chrono::steady_clock::now();
                // The time limit runs from the first frame that finds the condition unmet, not
                // from the script's start; 2.5 seconds gives a deadline 2500 ms after that frame.
                // As the condition is tested first, one that is met late still counts if it is
                // seen before the failure.
                if (!untilStarted_) {
                    untilStarted_ = true;
                    untilEnd_ =
                        now + std::chrono::milliseconds(static_cast<long>(step.seconds * 1000));
                } else if (now > untilEnd_) {
                    fail("script line %d: not reached in %g s", step.line, step.seconds);
                }
                return;
            }
            // Cleared so that the next until step sets a deadline of its own instead of inheriting
            // this one.
            untilStarted_ = false;
            ++next_;
            continue;
        }
        // Moved on before the step runs, so that the cases which return early are not run a second
        // time in the next frame.
        ++next_;
        switch (step.kind) {
            case host::ScriptStep::Kind::Wait:
                waiting_ = step.frames;
                // With 3 frames the count becomes 2 here, the next two calls use it up, and the
                // fourth call runs the next step. A wait of 0 still gives up this frame, so it
                // acts like a wait of 1.
                if (waiting_ > 0) --waiting_;  // this frame is the first one waited
                return;
            case host::ScriptStep::Kind::Tap:
                touches->injectTouch(1, 0, p[0], p[1]);
                touches->injectTouch(2, 0, p[0], p[1]);
                break;
            case host::ScriptStep::Kind::TapWidget:
                if (!tapScriptWidget(step.text)) {
                    fail("script line %d: no visible widget at %s", step.line, step.text.c_str());
                    return;
                }
                break;
            case host::ScriptStep::Kind::TapCell: {
                engine::Point point;
                if (!battleCellPoint(step.text, point)) {
                    fail("script line %d: no battle cell %s", step.line, step.text.c_str());
                    return;
                }
                touches->injectTouch(1, 0, point.x, point.y);
                touches->injectTouch(2, 0, point.x, point.y);
                break;
            }
            case host::ScriptStep::Kind::DragWidget: {
                float x = 0;
                float y = 0;
                if (!uiprobe::centreOf(findScriptWidget(step.text), x, y)) {
                    fail("script line %d: no visible widget at %s", step.line, step.text.c_str());
                    return;
                }
                touches->injectTouch(1, 0, x, y);
                // The points are a distance from the widget's centre here, not a place: from a
                // centre of (200, 300), points of (0, -120) end the drag at (200, 180). The plain
                // drag step gives both of its ends as absolute positions.
                touches->injectTouch(3, 0, x + p[0], y + p[1]);
                touches->injectTouch(2, 0, x + p[0], y + p[1]);
                break;
            }
            case host::ScriptStep::Kind::Scroll: {
                engine::ScrollView* view = scrollViewAt(findScriptWidget(step.text));
                if (view == nullptr) {
                    fail("script line %d: no scroll view at %s", step.line, step.text.c_str());
                    return;
                }
                // The step's points are added to the present offset, so repeated scroll steps add
                // up. No touch is sent.
                const engine::Point offset = view->getContentOffset();
                view->setContentOffset(engine::Point(offset.x + p[0], offset.y + p[1]), false);
                break;
            }
            case host::ScriptStep::Kind::Drag:
                touches->injectTouch(1, 0, p[0], p[1]);
                touches->injectTouch(3, 0, p[2], p[3]);
                touches->injectTouch(2, 0, p[2], p[3]);
                break;
            case host::ScriptStep::Kind::Type:
            case host::ScriptStep::Kind::Erase:
            case host::ScriptStep::Kind::Return: {
                engine::EditBox* box = engine::EditBox::getFocused();
                // Unlike a missing widget, a missing focus is only logged, and the script goes on
                // with its next step.
                if (!box) {
                    engine::log("[kesra] script line %d: no text box has the focus", step.line);
                } else if (step.kind == host::ScriptStep::Kind::Type) {
                    box->insertText(step.text);
                } else if (step.kind == host::ScriptStep::Kind::Erase) {
                    // Backspace until the box is empty (or stops editing).
                    while (!box->getText().empty() && box->deleteBackward()) {
                    }
                } else {
                    box->pressReturn();
                }
                break;
            }
            case host::ScriptStep::Kind::Screenshot:
                // Taken from the frame drawn next, before any later step.
                pendingShots_.push_back(out_ + "/" + step.text);
                return;
            case host::ScriptStep::Kind::Dump:
                // Written at once, before the coming frame is drawn, whereas a screenshot waits
                // for that frame. A wait step before the dump lets it show what a frame changes.
                if (!writeDump(out_ + "/" + step.text)) {
                    fail("script line %d: cannot write %s", step.line,
                         (out_ + "/" + step.text).c_str());
                    return;
                }
                break;
            case host::ScriptStep::Kind::Hide:
                UIManager::sharedDirector()->hide(step.text);
                break;
            case host::ScriptStep::Kind::Show: {
                // As a menu opens a screen: z-order 0, the current screen.
                UIComponentPara* block = nullptr;
                // Tests whether a value was given, not what it is, so a value of 0 still brings a
                // block. The block is handed to show, and no pointer to it is kept here.
                if (step.hasValue) {
                    block = new UIComponentPara;
                    block->setUInt64Param(step.value);
                }
                UIManager::sharedDirector()->show(step.text, 0, block, true);
                break;
            }
            case host::ScriptStep::Kind::Background:
                app.applicationDidEnterBackground();
                break;
            case host::ScriptStep::Kind::Foreground:
                app.applicationWillEnterForeground();
                break;
            case host::ScriptStep::Kind::Quit:
                // The loop's condition sees the flag, so steps after a quit are not run, in this
                // frame or a later one.
                quit_ = true;
                break;
            case host::ScriptStep::Kind::Login:
                loginWith(step.text, step.password, step.number);
                break;
            // Not reached, since the loop deals with this kind before the switch; it is listed so
            // that the switch names the kind too.
            case host::ScriptStep::Kind::Until:
                break;
        }
    }
}

// The second half of a screenshot step: beforeFrame queues the path and stops, and the picture is
// saved here before beforeFrame can run another step.
void ScriptRunner::afterFrame(engine::GLView& view) {
    for (const std::string& path : pendingShots_) {
        drawForPicture();
        if (view.getRenderer()->saveScreenshot(path)) {
            engine::log("[kesra] screenshot %s", path.c_str());
        }
    }
    // Emptied whether or not the saving worked, so each path is tried once; the log line tells
    // which pictures were saved.
    pendingShots_.clear();
}

}  // namespace host
