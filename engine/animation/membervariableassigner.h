// What the animation-file reader asks of the object a node's member variable belongs to (the
// file's root node or the reader's owner): bind the named member to the node. Game thread
// only.
#pragma once

namespace engine {

class Node;
class Ref;

class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    // Answers whether `target` bound the member named `memberVariableName` to `node`.
    virtual bool onAssignCCBMemberVariable(Ref* target, const char* memberVariableName,
                                           Node* node) = 0;
};

}  // namespace engine
