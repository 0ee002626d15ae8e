// Told by the animation-file reader when a node and all its children have been read: the
// node itself when it implements this, and the reader's own listener. Game thread only.
#pragma once

namespace engine {

class Node;
class NodeLoader;

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace engine
