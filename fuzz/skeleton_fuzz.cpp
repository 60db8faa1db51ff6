// Skeleton files: bones, slots, skins, animations and events.
#include "engine/anim/SkeletonJson.h"
#include "engine/core/TextFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::scratch();
    if (auto json = engine::TextFile::parseJson(fuzz::text(data, size), "fuzz")) {
        engine::SkeletonJson::parse(*json, "fuzz", "fuzz.json");
    }
    return 0;
}
