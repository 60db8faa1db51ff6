// Rich text tags (colour, size, bold) in the game's texts.
#include "engine/ui/RichText.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::scratch();
    const auto input = fuzz::text(data, size);
    engine::ui::parseRichText(input, engine::Color::white());
    engine::ui::stripRichText(input);
    return 0;
}
