// The fixture of the data report's loopback tests: the login handler's part that the
// connection relies on, the loopback login server and gateway started with the server's clock,
// and a login that a test makes when it needs one (tests/net/loopbackloginfixture.h).
#pragma once

#include "net/featurehandlerhooks.h"
#include "net/loopbackloginfixture.h"

namespace battletest {

class ReportPeerFixture : public testsupport::LoopbackLoginFixture {
protected:
    void SetUp() override {
        FeatureHandlerHooks::install(&loginHandler);
        LoopbackLoginFixture::SetUp();
        start(
            "{\"server_time\": 1700000000, \"gateway\": {\"time_push\": {\"delay_ms\": 0, "
            "\"server_time\": 1700000000}}}");
    }
    void TearDown() override {
        LoopbackLoginFixture::TearDown();
        FeatureHandlerHooks::install(nullptr);
    }

    testsupport::FakeLoginHandler loginHandler;
};

}  // namespace battletest
