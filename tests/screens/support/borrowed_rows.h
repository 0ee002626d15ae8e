// Factory rows lent to the screen framework's journalling test screen for one test: a screen
// that a screen under test shows, hides or refreshes writes "<tag>.<hook>" into a journal.
// restore() (in the test's TearDown, before the rig's) puts the table's own makers back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/startup/screensstartup.h"
#include "ui/ui_fixture.h"
#include "ui/uicompomentcreater.h"

namespace screenstest {

class BorrowedRows {
public:
    explicit BorrowedRows(std::vector<std::string>* journal) : journal_(journal) {}

    void journalRow(const std::string& screenName, const std::string& tag) {
        const std::string className = UICompomentCreater::controllerClassOf(screenName);
        ASSERT_FALSE(className.empty()) << screenName;
        borrowed_.push_back(className);
        std::vector<std::string>* journal = journal_;
        UICompomentCreater::registerController(
            className, [journal, tag] { return new uitest::JournalScreen(tag, journal); });
    }

    void restore() {
        for (const std::string& name : borrowed_) UICompomentCreater::unregisterController(name);
        borrowed_.clear();
        registerScreenControllers(true);
    }

private:
    std::vector<std::string>* journal_;
    std::vector<std::string> borrowed_;
};

}  // namespace screenstest
