#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Renderer;

// When a contributor adds its commands. Overlay commands (passes past the world's) sort after
// every world command, so adding them last leaves the list in order and its sort moves nothing.
enum class DrawStage { World, Overlay };

// Draws the frame, last of the systems' render hooks: every live world renderer through
// the main camera (none without a camera), then the contributors' commands (UI canvases,
// skeletons), sorted, to the backend. The backend is the null one until the window
// backend is set.
class RenderSystem final : public EngineSystem {
public:
    using Contributor = std::function<void(DrawList&)>;

    RenderSystem();
    ~RenderSystem() override;

    int order() const override { return 1000; }
    FramePhase profilePhase() const override { return FramePhase::DrawList; }
    void render() override;

    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    // Changes whenever the backend does, so cached text measures know to ask again.
    std::uint32_t backendGeneration() const { return backendGeneration_; }

    // Contributors run after the world renderers: the world stage's, then the overlay stage's,
    // each in the order they were added. Removing one (even from inside a contributor) takes
    // effect at once.
    int addContributor(Contributor contributor, DrawStage stage = DrawStage::World);
    void removeContributor(int id);

    // Builds and sorts this frame's list without drawing it.
    void buildDrawList(DrawList& out);
    // The list drawn by the last render().
    const DrawList& drawList() const { return list_; }
    std::size_t rendererCount() const { return renderers_.size() - freeSlots_; }

    // Draws one frame in `frames` (1, the default: every frame); the others build no list and
    // present nothing. For long headless runs that keep drawing in the loop without paying for
    // it every frame. A pending screenshot is drawn on its frame all the same.
    void setDrawInterval(int frames);

    // Saves the frame drawn `framesFromNow` renders later (1 = the next one) to a PNG,
    // then calls done with whether it was saved.
    void requestScreenshot(std::string path, int framesFromNow = 1, std::function<void(bool)> done = {});
    // Ends the screenshots still waiting for their frame, as the game stops before it: each is
    // logged with why, and its done hears false.
    void cancelScreenshots();

private:
    friend class Renderer;
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void compact();
    void takeScreenshot();

    std::unique_ptr<RenderBackend> backend_;
    std::uint32_t backendGeneration_ = 0;
    std::vector<Renderer*> renderers_;
    std::vector<std::uint64_t> submitOrder_;
    std::size_t freeSlots_ = 0;
    struct ContributorEntry {
        int id = 0;
        DrawStage stage = DrawStage::World;
        Contributor call;
    };
    std::vector<ContributorEntry> contributors_;
    int nextContributor_ = 1;
    DrawList list_;
    long long rendered_ = 0;
    int drawInterval_ = 1;
    long long skipped_ = 0;

    struct Screenshot {
        std::string path;
        long long atFrame = 0;
        std::function<void(bool)> done;
    };
    std::vector<Screenshot> screenshots_;
};

} // namespace engine
