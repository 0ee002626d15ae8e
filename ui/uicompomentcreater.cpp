/*
 * Turns screen names into controllers and effect scripts by joining a fixed table of rows with a
 * registry of makers filled at run time. A row maps the screen name to a controller class, and the
 * registry maps that class to the function that builds it. Makers must therefore be registered
 * before create is called for their screens. Effect scripts need no registration, as the table
 * holds their make functions directly.
 */
#include "ui/uicompomentcreater.h"

#include <map>

#include "engine/base/log.h"
#include "ui/componenteffects.h"
#include "ui/uicompoment.h"

namespace {

// The class names are plain text, used as lookup keys and for queries; only makeEffect really
// builds a script.
struct ScreenRow {
    const char* name;
    const char* controller;
    const char* effect;  // null for none
    UIEffectScript* (*makeEffect)();
};

struct EffectScriptRow {
    const char* name;
    UIEffectScript* (*make)();
};

// Gives the table an ordinary function pointer for each script class. The new object's first
// reference goes to the caller.
template <class Script>
UIEffectScript* makeScript() {
    return new Script;
}

#include "ui/screentable.inc"

// The map is built on the first call, so a registration made during static initialisation already
// finds it ready.
std::map<std::string, UICompomentCreater::ControllerMaker>& makers() {
    static std::map<std::string, UICompomentCreater::ControllerMaker> registry;
    return registry;
}

const ScreenRow* rowOf(const std::string& name) {
    for (const ScreenRow& row : kScreenRows) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

// Several screens may share a class; the first match is enough to show that the table knows it.
const ScreenRow* rowOfClass(const std::string& className) {
    for (const ScreenRow& row : kScreenRows) {
        if (className == row.controller) return &row;
    }
    return nullptr;
}

}  // namespace

bool UICompomentCreater::create(const std::string& name, UICompoment** screen,
                                UIEffectScript** script) {
    const ScreenRow* row = rowOf(name);
    if (!row) return false;
    auto maker = makers().find(row->controller);
    if (maker == makers().end()) return false;
    UICompoment* made = maker->second();
    // Checked before any output is written, so a maker that returns null leaves both outputs as
    // they were.
    if (!made) return false;
    if (screen) *screen = made;
    // For a row without a script the output is not written even though create returns true. The
    // caller must set it to null beforehand.
    if (row->makeEffect && script) *script = row->makeEffect();
    return true;
}

bool UICompomentCreater::registerController(const std::string& className, ControllerMaker maker) {
    if (!rowOfClass(className)) {
        engine::log("UICompomentCreater: no screen is made with the class %s", className.c_str());
        return false;
    }
    if (!maker) {
        engine::log("UICompomentCreater: an empty maker for %s is refused", className.c_str());
        return false;
    }
    // Replaces an earlier maker for all rows of the class; controllers already built are
    // unaffected.
    makers()[className] = std::move(maker);
    return true;
}

void UICompomentCreater::unregisterController(const std::string& className) {
    makers().erase(className);
}

std::string UICompomentCreater::controllerClassOf(const std::string& name) {
    const ScreenRow* row = rowOf(name);
    return row ? row->controller : std::string();
}

std::string UICompomentCreater::effectScriptOf(const std::string& name) {
    const ScreenRow* row = rowOf(name);
    return row && row->effect ? row->effect : std::string();
}

std::vector<std::string> UICompomentCreater::builtScreens() {
    std::vector<std::string> names;
    for (const ScreenRow& row : kScreenRows) {
        // Tested by class, so one registration lists every screen that shares it.
        if (makers().count(row.controller)) names.emplace_back(row.name);
    }
    return names;
}

std::vector<std::string> UICompomentCreater::screenNames() {
    std::vector<std::string> names;
    for (const ScreenRow& row : kScreenRows) names.emplace_back(row.name);
    return names;
}

UIEffectScript* UICompomentCreater::createEffectScript(const std::string& className) {
    for (const EffectScriptRow& row : kEffectScripts) {
        if (className == row.name) return row.make();
    }
    return nullptr;
}
