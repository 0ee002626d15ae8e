// Every test of this program writes its stored settings and protected storage into one fresh
// folder: the settings instance keeps the writable path it first saw, so the folder must
// outlive every test of the process.
#include <gtest/gtest.h>

#include <memory>

#include "platform/writable_folder.h"

namespace {

class WritableEnvironment : public ::testing::Environment {
public:
    void SetUp() override { folder_ = std::make_unique<testsupport::WritableFolder>(); }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<testsupport::WritableFolder> folder_;
};

::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new WritableEnvironment);

}  // namespace
