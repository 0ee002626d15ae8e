/*
 * Follows one singleton through creation on first use, a second object on the stack, deletion and
 * a new request.
 */
#include "qar/base/singleton.h"

#include <gtest/gtest.h>

namespace {

struct Service : Qar::Singleton<Service> {
    // Asking for the instance here would recurse if the base registered the object only after
    // construction.
    Service() { seenInConstructor = getInstance(); }
    Service* seenInConstructor;
};

TEST(Singleton, FirstObjectIsTheInstanceAndSecondDoesNotClearIt) {
    Service* first = Service::getInstance();
    EXPECT_EQ(first->seenInConstructor, first) << "the instance is set before the body runs";
    EXPECT_EQ(Service::getInstance(), first);
    {
        Service second;
        EXPECT_EQ(Service::getInstance(), first);
    }
    EXPECT_EQ(Service::getInstance(), first) << "destroying another object keeps the instance";
    // Only deleting the registered object itself makes the next getInstance stop returning it.
    delete first;
    Service* third = Service::getInstance();
    EXPECT_NE(third, nullptr);
    delete third;
}

}  // namespace
