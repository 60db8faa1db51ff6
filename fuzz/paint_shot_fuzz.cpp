// The paint-shot pattern text of the bullet data.
#include "battle/bullets/VlyPaintShot.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::scratch();
    VlyPaintShot::ParsePaintData(fuzz::text(data, size));
    return 0;
}
