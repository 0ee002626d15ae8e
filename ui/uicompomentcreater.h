// The screen factory: from a screen name (compared whole, case and blanks counting) to a new
// controller of the screen's class and, for some screens, a new effect script. The names,
// classes and scripts are the table of screens.def. A controller class is built once the
// screens layer has registered a maker for it; a row whose class has none builds nothing, so
// showing it logs "not found" like an unknown name. Game thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

class UICompoment;
class UIEffectScript;

class UICompomentCreater {
public:
    using ControllerMaker = std::function<UICompoment*()>;

    // For a name of the table whose class is registered: a new controller and, when the row
    // names one, a new effect script, each holding one reference the caller takes over;
    // true. Otherwise false and neither output is touched.
    static bool create(const std::string& name, UICompoment** screen, UIEffectScript** script);

    // Registers the maker of a controller class of the table (replacing an earlier one).
    // False with a log line for a class the table does not name or an empty maker.
    static bool registerController(const std::string& className, ControllerMaker maker);
    static void unregisterController(const std::string& className);

    // The controller class of a screen name, or empty text when the table lacks the name.
    static std::string controllerClassOf(const std::string& name);
    // The effect script class of a screen name; empty for none or an unknown name.
    static std::string effectScriptOf(const std::string& name);
    // The screen names whose controller is registered, in table order.
    static std::vector<std::string> builtScreens();
    // Every screen name of the table, in order.
    static std::vector<std::string> screenNames();
    // A new effect script of that class (one reference, the caller's), or null.
    static UIEffectScript* createEffectScript(const std::string& className);
};
