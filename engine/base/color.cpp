/*
 * Defines the shared colour and blend constants. Their constructors are not constexpr, so static
 * initialisers in other source files should not rely on them being set already.
 */
#include "engine/base/color.h"

namespace engine {

const Color3B Color3B::kWhite(255, 255, 255);
const Color3B Color3B::kBlack(0, 0, 0);

const BlendFunc BlendFunc::kAlphaPremultiplied(BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha);
const BlendFunc BlendFunc::kAlphaNonPremultiplied(BlendFunc::kSrcAlpha,
                                                  BlendFunc::kOneMinusSrcAlpha);
const BlendFunc BlendFunc::kAdditive(BlendFunc::kSrcAlpha, BlendFunc::kOne);

}  // namespace engine
