// The common part of the effect node classes: each is an AnimateNode under its own type name
// (`Derived::kTypeName`), with a loader of its own, and answers `_isKindOf` only for that
// name. Game thread only.
#pragma once

#include <string>

#include "ccbext/animatenode.h"

template <class Derived>
class EffectNode : public AnimateNode {
public:
    using Loader = TypeLoaderOf<Derived>;

    const char* getClassName() const override { return Derived::kTypeName; }
    bool _isKindOf(const std::string& name) const override { return name == Derived::kTypeName; }
    std::string getTypeName() const override { return Derived::kTypeName; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                   engine::Node* node) override {
        return AnimateNode::onAssignCCBMemberVariable(target, memberVariableName, node);
    }
    // No timeline callbacks of its own unless the class says otherwise.
    engine::SelCallFuncN onResolveCCBCCCallFuncSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
};
