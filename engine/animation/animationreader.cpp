/*
 * Builds a node tree from the bytes of an animation file, depth first. readNodeGraphFromData makes
 * a fresh manager, parses, calls build on the root record, resolves the timeline callbacks, hangs
 * the manager on the root and starts the auto-play timeline. Targets go through targetOf, which
 * reads root_ and owner_, so both must be set before anything is resolved. Lookups ask the target
 * object first and the reader's own helper second. A failure below the root costs only that node
 * with its children, that member or that callback.
 */
#include "engine/animation/animationreader.h"

#include "engine/animation/animationmanager.h"
#include "engine/animation/membervariableassigner.h"
#include "engine/animation/nodeloader.h"
#include "engine/animation/nodeloaderlibrary.h"
#include "engine/animation/nodeloaderlistener.h"
#include "engine/animation/selectorresolver.h"
#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/scene/node.h"

namespace engine {

// Without a library a reader is still returned; its reads then log and give null.
AnimationReader* AnimationReader::create(NodeLoaderLibrary* library,
                                         MemberVariableAssigner* assigner,
                                         SelectorResolver* resolver, NodeLoaderListener* listener) {
    auto* reader = new AnimationReader;
    if (!library) log("[AnimationReader] made without a node-loader library: it reads nothing");
    assignRetained(reader->library_, library);
    reader->assigner_ = assigner;
    reader->resolver_ = resolver;
    reader->listener_ = listener;
    reader->autorelease();
    return reader;
}

AnimationReader::~AnimationReader() {
    if (manager_) manager_->release();
    if (library_) library_->release();
}

Node* AnimationReader::readNodeGraphFromFile(const std::string& file, Ref* owner) {
    std::vector<uint8_t> data;
    if (!FileUtils::getInstance()->getFileData(file, data)) {
        // A failed read also replaces the manager, so that the one of the file read before is not
        // taken for this file's.
        assignRetained(manager_, AnimationManager::create());
        root_ = nullptr;
        log("[AnimationReader] animation file \"%s\" could not be read", file.c_str());
        return nullptr;
    }
    return readNodeGraphFromData(data.data(), data.size(), owner, file);
}

Node* AnimationReader::readNodeGraphFromData(const uint8_t* data, std::size_t size, Ref* owner,
                                             const std::string& name) {
    assignRetained(manager_, AnimationManager::create());
    root_ = nullptr;
    owner_ = owner;
    name_ = name;
    if (!library_) {
        log("[AnimationReader] \"%s\" not read: no node-loader library", name.c_str());
        return nullptr;
    }
    AnimationFile file;
    std::string error;
    if (!file.parse(data, size, &error)) {
        log("[AnimationReader] animation file \"%s\" refused: %s", name.c_str(), error.c_str());
        return nullptr;
    }
    manager_->setTimelines(file.timelines, file.autoPlayId);
    Node* root = build(file.root, nullptr);
    if (!root) {
        log("[AnimationReader] animation file \"%s\" gave no root node", name.c_str());
        root_ = nullptr;
        manager_->setRootNode(nullptr);
        return nullptr;
    }
    // Needs the finished build, since a callback aimed at the document root is looked up through
    // root_. It must come before the auto-play run, which schedules only the callbacks registered
    // by then.
    resolveTimelineCallbacks(file);
    // From here the root keeps the manager alive, also after this reader is gone; the manager's
    // pointer back to the root is not retained.
    root->setUserObject(manager_);
    if (file.autoPlayId != -1) {
        manager_->runAnimationsForTimelineIdTweenDuration(file.autoPlayId, 0);
    }
    return root;
}

Ref* AnimationReader::targetOf(CallbackTarget target) const {
    switch (target) {
        case CallbackTarget::DocumentRoot:
            return root_;
        case CallbackTarget::Owner:
            return owner_;
        case CallbackTarget::None:
            break;
    }
    return nullptr;
}

// Makes one node and, by recursion, its children. Null leaves out the whole subtree, while the
// siblings are still built. The reader keeps no reference to the result, so the caller must add or
// retain it.
Node* AnimationReader::build(const AnimationFile::NodeRecord& record, Node* parent) {
    NodeLoader* loader = library_->getNodeLoader(record.className);
    if (!loader) {
        log("[AnimationReader] \"%s\": no loader for the class \"%s\"; the node is left out",
            name_.c_str(), record.className.c_str());
        return nullptr;
    }
    // Loader and node are both held during the build, because the hooks called below could
    // otherwise drop the last reference to either.
    loader->retain();
    Node* node = loader->createCCNode(parent, this);
    if (!node) {
        log("[AnimationReader] \"%s\": the loader of \"%s\" made no node; it is left out",
            name_.c_str(), record.className.c_str());
        loader->release();
        return nullptr;
    }
    node->retain();
    // Must come before properties, members and animated properties: targetOf may need the root for
    // the root's own entries, and addNodeProperties compares with it to decide whether to retain
    // the node.
    if (!parent) {
        root_ = node;
        manager_->setRootNode(node);
    }
    for (const auto& property : record.properties) {
        PropertyType type = property.value.type;
        if (type == PropertyType::Block || type == PropertyType::BlockControl) {
            applyCallback(node, parent, property, loader);
        } else {
            loader->parseProperty(node, parent, property.name, property.value, this);
        }
    }
    // The member is bound when the node's own properties are set, but before it has children from
    // the file or a parent.
    assignMember(record, node);
    manager_->addNodeProperties(node, record.animated, record.properties);
    for (const auto& childRecord : record.children) {
        Node* child = build(childRecord, node);
        if (child) node->addChild(child);
    }
    // Children are reported before their parent: a root with children A and B gives A, B, root.
    // The node itself is told first, then the reader's listener, both before the node is added to
    // its parent.
    if (auto* listener = dynamic_cast<NodeLoaderListener*>(node))
        listener->onNodeLoaded(node, loader);
    if (listener_) listener_->onNodeLoaded(node, loader);
    loader->release();
    node->release();
    return node;
}

void AnimationReader::assignMember(const AnimationFile::NodeRecord& record, Node* node) {
    if (record.memberTarget == CallbackTarget::None) return;
    Ref* target = targetOf(record.memberTarget);
    if (!target) {
        log("[AnimationReader] \"%s\": member \"%s\" has no owner to be bound to", name_.c_str(),
            record.memberName.c_str());
        return;
    }
    bool assigned = false;
    if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(target)) {
        assigned = assigner->onAssignCCBMemberVariable(target, record.memberName.c_str(), node);
    }
    // The reader's own assigner is asked only if the target is no assigner or has declined by
    // returning false.
    if (!assigned && assigner_) {
        assigned = assigner_->onAssignCCBMemberVariable(target, record.memberName.c_str(), node);
    }
    if (!assigned) {
        log("[AnimationReader] \"%s\": member \"%s\" was not bound", name_.c_str(),
            record.memberName.c_str());
    }
}

// Hands the loader a menu or control callback only when a selector was found; otherwise the
// property is skipped and the node stays. A null target, as when the file names the owner and none
// was passed, fails both lookups.
void AnimationReader::applyCallback(Node* node, Node* parent,
                                    const AnimationFile::NamedValue& property, NodeLoader* loader) {
    const PropertyValue& value = property.value;
    Ref* target = targetOf(value.target);
    auto* resolver = dynamic_cast<SelectorResolver*>(target);
    const char* callback = value.text.c_str();
    if (value.type == PropertyType::Block) {
        BlockData block;
        block.target = target;
        if (resolver) block.selector = resolver->onResolveCCBCCMenuItemSelector(target, callback);
        if (!block.selector && resolver_ && target) {
            block.selector = resolver_->onResolveCCBCCMenuItemSelector(target, callback);
        }
        if (!block.selector) {
            log("[AnimationReader] \"%s\": menu callback \"%s\" not resolved", name_.c_str(),
                callback);
            return;
        }
        loader->onHandlePropTypeBlock(node, parent, property.name, block, this);
    } else {
        BlockControlData block;
        block.target = target;
        block.events = static_cast<ControlEvent>(value.integer);
        if (resolver) block.selector = resolver->onResolveCCBCCControlSelector(target, callback);
        if (!block.selector && resolver_ && target) {
            block.selector = resolver_->onResolveCCBCCControlSelector(target, callback);
        }
        if (!block.selector) {
            log("[AnimationReader] \"%s\": control callback \"%s\" not resolved", name_.c_str(),
                callback);
            return;
        }
        loader->onHandlePropTypeBlockControl(node, parent, property.name, block, this);
    }
}

void AnimationReader::resolveTimelineCallbacks(const AnimationFile& file) {
    for (const auto& timeline : file.timelines) {
        for (const auto& callback : timeline.callbacks) {
            Ref* target = targetOf(callback.target);
            SelCallFuncN selector = nullptr;
            if (auto* resolver = dynamic_cast<SelectorResolver*>(target)) {
                selector = resolver->onResolveCCBCCCallFuncSelector(target, callback.name.c_str());
            }
            if (!selector && resolver_ && target) {
                selector = resolver_->onResolveCCBCCCallFuncSelector(target, callback.name.c_str());
            }
            if (!selector) {
                log("[AnimationReader] \"%s\": timeline callback \"%s\" not resolved",
                    name_.c_str(), callback.name.c_str());
                // Only this callback is dropped; the others of the timeline are still registered
                // at their own times.
                continue;
            }
            manager_->addTimelineCallback(timeline.id, callback.time, target, selector);
        }
    }
}

}  // namespace engine
