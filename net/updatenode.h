// The engine node that pumps the game connection once per frame: the commands received since
// the last frame are dispatched, a close seen by the socket's threads is reported, then the
// connection's own step runs. It is never added to a scene: it enters itself and schedules
// its per-frame update when it is built. The application object owns it. Game thread only.
#pragma once

#include "engine/scene/node.h"

class UpdateNode : public engine::Node {
public:
    UpdateNode();
    ~UpdateNode() override;
    const char* getClassName() const override { return "UpdateNode"; }

    void update(float dt) override;
};
