// The root node of an effect file (".ccbi" under "ccb/"): it binds the file's "defaultNode",
// runs the file's timelines through the file's animation manager, tells its completion
// delegate when a timeline ends and then, unless the timeline's name holds "loop" or "list"
// or its auto-remove flag was cleared, leaves its parent. The effect node classes derive
// from it (see effectnode.h). Game thread only.
#pragma once

#include <string>

#include "ccbext/typeloader.h"
#include "engine/animation/animationmanagerdelegate.h"
#include "engine/animation/membervariableassigner.h"
#include "engine/animation/nodeloaderlistener.h"
#include "engine/animation/selectorresolver.h"
#include "engine/scene/node.h"

namespace engine {
class AnimationManager;
}

class AnimateCompletedDelegate;

class AnimateNode : public engine::Node,
                    public engine::NodeLoaderListener,
                    public engine::MemberVariableAssigner,
                    public engine::SelectorResolver {
public:
    static constexpr const char* kTypeName = "AnimateNode";
    using Loader = TypeLoaderOf<AnimateNode>;

    // Forwards the file's end-of-timeline notices to its node; it holds the node weakly and
    // is cut off when the node dies.
    class AnimateDelegate : public engine::Ref, public engine::AnimationManagerDelegate {
    public:
        // Autoreleased.
        static AnimateDelegate* create(AnimateNode* node);
        const char* getClassName() const override { return "AnimateDelegate"; }
        void completedAnimationSequenceNamed(const char* name) override;
        void detach() { node_ = nullptr; }
        AnimateNode* getNode() const { return node_; }

    private:
        AnimateNode* node_ = nullptr;
    };

    AnimateNode() = default;
    ~AnimateNode() override;
    const char* getClassName() const override { return kTypeName; }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual int getAnimateID() const { return animateId_; }
    virtual void setAnimateID(int id) { animateId_ = id; }
    // True exactly when `name` is this class's type name; a subclass does not answer to
    // its base's name.
    virtual bool _isKindOf(const std::string& name) const { return name == kTypeName; }
    virtual std::string getTypeName() const { return kTypeName; }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    virtual void onSubPanelNodeLoaded(engine::Node* node, engine::NodeLoader* loader);
    // Binds the member "defaultNode" when the target is this node.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                   engine::Node* node) override;
    engine::SelMenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                          const char* selectorName) override;
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const char* selectorName) override;
    engine::SelCallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                        const char* selectorName) override;
    // The end of a timeline: the completion delegate hears it first, then the node leaves
    // its parent when the auto-remove flag is set and the name holds neither "loop" nor
    // "list".
    virtual void completedAnimationSequenceNamed(const char* name);
    virtual void onCreate();

    // The file's animation manager (not retained); null changes nothing. The manager gets a
    // delegate that reports to this node.
    void setAniManager(engine::AnimationManager* manager);
    engine::AnimationManager* getAniManager() const { return aniManager_; }
    // Not retained.
    void setAniDelegate(AnimateCompletedDelegate* delegate) { completedDelegate_ = delegate; }
    AnimateCompletedDelegate* getAniDelegate() const { return completedDelegate_; }
    void setAutoRemove(bool remove) { autoRemove_ = remove; }
    bool isAutoRemove() const { return autoRemove_; }

    // Places `node` (retained) inside the default node, taking the previous content node
    // out of its parent (without cleanup).
    void setDefaultNode(engine::Node* node);
    engine::Node* getDefaultNode() const { return defaultNode_; }
    engine::Node* getContentNode() const { return contentNode_; }

    // Run a timeline of the file; without a manager nothing happens.
    void runAnimate(const std::string& name);
    // Runs the file's auto-play timeline, when it has one.
    void runAutoAnimate();
    bool isAnimateSeqExist(const std::string& name) const;
    float getDefaultRunTime() const { return 0; }
    float getRunTimeByName(const std::string&) const { return 0; }

private:
    int animateId_ = 0;
    engine::Node* defaultNode_ = nullptr;  // retained
    engine::Node* contentNode_ = nullptr;  // retained
    bool autoRemove_ = true;
    AnimateCompletedDelegate* completedDelegate_ = nullptr;
    engine::AnimationManager* aniManager_ = nullptr;
    AnimateDelegate* managerDelegate_ = nullptr;  // retained, cut off on destruction
};
