#pragma once

namespace engine {
class Object;
}

namespace engine::ui {

// Lays out a UI tree: the horizontal axis over the whole tree, then the vertical one (a text's
// height depends on the width it was given). Parents go before children; on each object its
// content size fitter goes before its layout group.
void rebuildLayout(Object& root);

} // namespace engine::ui
