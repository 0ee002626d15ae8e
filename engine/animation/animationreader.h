// Reads an animation file (the game's ".ccbi" files under "ccb/") into a node tree: each node
// is made by the loader its class name is registered under in the library and given its
// properties; nodes that bind a member variable are offered to their target (the root node or
// the reader's owner); callbacks are resolved by asking the target; each node read with its
// children is reported to the node-loaded listeners; the file's animation manager gets the
// timelines and starts the auto-play timeline. A file that cannot be read, or whose root
// cannot be made, gives a null root with a log line; the reader still hands out the file's
// animation manager. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animationfile.h"
#include "engine/base/ref.h"

namespace engine {

class AnimationManager;
class MemberVariableAssigner;
class Node;
class NodeLoader;
class NodeLoaderLibrary;
class NodeLoaderListener;
class SelectorResolver;

class AnimationReader : public Ref {
public:
    // A reader over `library` (retained; null is refused with a log line). The assigner,
    // resolver and listener (not owned; any may be null) are asked after the objects the
    // file names. Autoreleased.
    static AnimationReader* create(NodeLoaderLibrary* library,
                                   MemberVariableAssigner* assigner = nullptr,
                                   SelectorResolver* resolver = nullptr,
                                   NodeLoaderListener* listener = nullptr);
    ~AnimationReader() override;
    const char* getClassName() const override { return "AnimationReader"; }

    // Reads the file that `file` resolves to through the search paths. The root node
    // (autoreleased, holding its animation manager) or null. `owner` (not retained) is the
    // target of members and callbacks that the file gives to the owner.
    Node* readNodeGraphFromFile(const std::string& file, Ref* owner = nullptr);
    // The same from bytes already read; `name` is only for log lines.
    Node* readNodeGraphFromData(const uint8_t* data, std::size_t size, Ref* owner,
                                const std::string& name);

    // The animation manager of the last file read (also when it gave no root); null before
    // the first read.
    AnimationManager* getAnimationManager() const { return manager_; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return library_; }
    Ref* getOwner() const { return owner_; }
    Node* getRootNode() const { return root_; }

private:
    AnimationReader() = default;
    Node* build(const AnimationFile::NodeRecord& record, Node* parent);
    Ref* targetOf(CallbackTarget target) const;
    void assignMember(const AnimationFile::NodeRecord& record, Node* node);
    void applyCallback(Node* node, Node* parent, const AnimationFile::NamedValue& property,
                       NodeLoader* loader);
    void resolveTimelineCallbacks(const AnimationFile& file);

    NodeLoaderLibrary* library_ = nullptr;
    MemberVariableAssigner* assigner_ = nullptr;
    SelectorResolver* resolver_ = nullptr;
    NodeLoaderListener* listener_ = nullptr;
    AnimationManager* manager_ = nullptr;
    Ref* owner_ = nullptr;
    Node* root_ = nullptr;
    std::string name_;
};

}  // namespace engine
