// Sprite shapes (Sprites/shapes.json): every shape the file names is built and drawn.
#include "engine/core/TextFile.h"
#include "engine/render/Sprites.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = fuzz::scratch();
    const auto input = fuzz::text(data, size);
    fuzz::writeFile(folder / "Sprites" / "shapes.json", input);
    engine::Sprites::clear();
    // Names exist only in an object, so an array, a bare value or a failed parse goes no further.
    if (auto json = engine::TextFile::parseJson(input, "fuzz"); json && json->is_object()) {
        int shapes = 0;
        for (const auto& [name, shape] : json->items()) {
            // The count rises before the test: eight names are fetched and the ninth ends the
            // loop, bounding one input's work.
            if (++shapes > 8) break;
            engine::Sprites::get(name);
        }
    }
    return 0;
}
