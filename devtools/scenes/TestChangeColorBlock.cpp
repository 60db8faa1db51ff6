/*
 * Passes a colour to the skeleton as its additive tint, if one is set.
 */
#include "devtools/scenes/TestChangeColorBlock.h"

#include "engine/anim/SkeletonAnimation.h"

namespace devtools {

void TestChangeColorBlock::ChangeColorBlock(engine::Color color) {
    if (render) render->skeleton().setAdditive(color);
}

} // namespace devtools
