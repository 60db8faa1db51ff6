/*
 * Keeps registered renderers in a slot vector and turns them into one sorted draw list for each
 * frame it draws. Each renderer stores its own slot index, so adding and removing need no search;
 * removal leaves a null hole, which compact() closes when the next list is built. render() builds
 * the list, passes it to the backend between beginFrame and endFrame, and takes due screenshots
 * just before endFrame. Screenshots are scheduled by the count of drawn frames, so skipped frames
 * do not advance them.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace engine {

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() {
    // A renderer that outlives the system must not keep its slot, or a later add() would take it
    // for registered and return early.
    for (Renderer* r : renderers_) {
        if (r) r->renderSlot_ = -1;
    }
}

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
    // A null argument installs the null backend, so backend() can dereference without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    ++backendGeneration_;
}

void RenderSystem::add(Renderer& renderer) {
    if (renderer.renderSlot_ >= 0) return;
    renderer.renderSlot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::remove(Renderer& renderer) {
    int slot = renderer.renderSlot_;
    // The slot must point back to this renderer before it is cleared. Nulling instead of erasing
    // keeps the other slot indices valid, even while buildDrawList walks them.
    if (slot >= 0 && slot < static_cast<int>(renderers_.size()) && renderers_[slot] == &renderer) {
        renderers_[slot] = nullptr;
        ++freeSlots_;
    }
    renderer.renderSlot_ = -1;
}

// Keeps registration order, which is the submission order that breaks sorting ties, so
// that equal sprites never swap places when an unrelated one goes away.
void RenderSystem::compact() {
    if (freeSlots_ == 0) return;
    std::size_t w = 0;
    // w never passes the read position, so packing in place is sound: [A, null, C] becomes [A, C]
    // and C's slot goes from 2 to 1.
    for (Renderer* r : renderers_) {
        if (!r) continue;
        r->renderSlot_ = static_cast<int>(w);
        renderers_[w++] = r;
    }
    renderers_.resize(w);
    freeSlots_ = 0;
}

int RenderSystem::addContributor(Contributor contributor, DrawStage stage) {
    int id = nextContributor_++;
    contributors_.push_back({id, stage, std::move(contributor)});
    return id;
}

void RenderSystem::removeContributor(int id) {
    for (ContributorEntry& c : contributors_) {
        // The entry stays until buildDrawList has finished its loops, as erasing here would shift
        // the indices it is using.
        if (c.id == id) c.call = nullptr;
    }
}

void RenderSystem::buildDrawList(DrawList& out) {
    out.clear();
    compact();
    RenderView view = RenderView::of(Camera::main());
    if (view.valid) {
        // Submitting in sorting order (ties in registration order) leaves the list already
        // sorted, so the big commands need not be moved by the sort.
        submitOrder_.clear();
        for (std::uint32_t i = 0; i < renderers_.size(); ++i) {
            const Renderer& r = *renderers_[i];
            auto layer = static_cast<std::uint64_t>(std::clamp(r.sortingLayer(), 0, 4095));
            auto order = static_cast<std::uint64_t>(std::clamp(r.sortingOrder, -32768, 32767) + 32768);
            // Layer sits above bit 48, order in bits 32 to 47, index below. The 32768 offset puts
            // negative orders first: -1 becomes 32767 and 0 becomes 32768. The index makes keys
            // unique, so an unstable sort keeps ties in registration order.
            submitOrder_.push_back(layer << 48 | order << 32 | i);
        }
        if (!std::is_sorted(submitOrder_.begin(), submitOrder_.end())) std::sort(submitOrder_.begin(), submitOrder_.end());
        // A renderer disabled by another's submit leaves a null slot until the next compact.
        for (std::uint64_t key : submitOrder_) {
            if (Renderer* r = renderers_[static_cast<std::uint32_t>(key)]) r->submit(out, view);
        }
    }
    for (DrawStage stage : {DrawStage::World, DrawStage::Overlay}) {
        for (std::size_t i = 0; i < contributors_.size(); ++i) {
            if (contributors_[i].stage != stage || !contributors_[i].call) continue;
            // Runs a copy, since the contributor may remove itself or add another, which nulls or
            // reallocates the stored one.
            Contributor call = contributors_[i].call;
            call(out);
        }
    }
    std::erase_if(contributors_, [](const ContributorEntry& c) { return !c.call; });
    out.sort();
}

void RenderSystem::setDrawInterval(int frames) { drawInterval_ = std::max(1, frames); }

void RenderSystem::render() {
    // With an interval of 3, two calls return and the third draws. A pending screenshot makes
    // every call draw, without advancing skipped_.
    if (drawInterval_ > 1 && screenshots_.empty() && ++skipped_ % drawInterval_ != 0) return;
    ++rendered_;
    buildDrawList(list_);
    const Camera* camera = Camera::main();
    backend_->beginFrame(camera ? camera->backgroundColor : Color::black());
    backend_->draw(list_);
    takeScreenshot();
    backend_->endFrame();
}

void RenderSystem::requestScreenshot(std::string path, int framesFromNow, std::function<void(bool)> done) {
    // After 10 drawn frames, a value of 1 gives frame 11; zero or less is treated as 1.
    screenshots_.push_back({std::move(path), rendered_ + std::max(1, framesFromNow), std::move(done)});
}

void RenderSystem::cancelScreenshots() {
    // Emptied first, so a done callback can request a new screenshot without disturbing this loop.
    std::vector<Screenshot> pending = std::exchange(screenshots_, {});
    for (Screenshot& s : pending) {
        Log::error("screenshot ", s.path, ": the game ended after drawing ", rendered_, " frames, before frame ", s.atFrame);
        if (s.done) s.done(false);
    }
}

void RenderSystem::takeScreenshot() {
    if (screenshots_.empty()) return;
    std::vector<Screenshot> due;
    std::erase_if(screenshots_, [&](Screenshot& s) {
        if (s.atFrame > rendered_) return false;
        due.push_back(std::move(s));
        return true;
    });
    // Callbacks run only after the due entries have left screenshots_, as they may add to it.
    for (Screenshot& s : due) {
        bool ok = backend_->screenshot(s.path);
        if (s.done) s.done(ok);
    }
}

} // namespace engine
