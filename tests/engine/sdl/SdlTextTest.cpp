#include "engine/sdl/SdlText.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

// Text measured at many sizes, as a tween growing a label asks for them: the open fonts stay
// within their limit, and a size measured again after its font gave way measures the same.
TEST(SdlText, ManySizesKeepFewFontsOpenAndMeasureAlike) {
    engine::SdlText text(nullptr);
    if (!text.hasFont()) GTEST_SKIP() << "no DejaVu Sans here";
    const engine::TextFace bold{.bold = true};
    std::vector<std::pair<int, bool>> asked;
    for (int size = 8; size <= 120; size += 2) asked.emplace_back(size, size % 3 == 0);

    std::map<std::pair<int, bool>, float> first;
    for (auto [size, isBold] : asked) {
        engine::TextMetrics metrics = text.metrics(static_cast<float>(size));
        first[{size, isBold}] = isBold ? metrics.faceWidth("Wave 12: 00:42", bold) : metrics.width("Wave 12: 00:42");
        EXPECT_LE(text.openFonts(), engine::SdlText::kMaxOpenFonts);
    }
    ASSERT_GT(asked.size(), engine::SdlText::kMaxOpenFonts);
    for (auto it = asked.rbegin(); it != asked.rend(); ++it) {
        auto [size, isBold] = *it;
        engine::TextMetrics metrics = text.metrics(static_cast<float>(size));
        float again = isBold ? metrics.faceWidth("Wave 12: 00:42", bold) : metrics.width("Wave 12: 00:42");
        EXPECT_EQ(again, (first[{size, isBold}])) << size << (isBold ? " bold" : " regular");
    }
    EXPECT_LE(text.openFonts(), engine::SdlText::kMaxOpenFonts);

    // One layout's runs in many sized faces do not change what its own size measures.
    engine::TextMetrics metrics = text.metrics(20.f);
    const float plain = metrics.width("Wave 12: 00:42");
    for (int size = 30; size < 30 + 2 * static_cast<int>(engine::SdlText::kMaxOpenFonts); ++size) {
        metrics.faceWidth("x", engine::TextFace{.size = static_cast<float>(size)});
    }
    EXPECT_EQ(metrics.width("Wave 12: 00:42"), plain);
}

} // namespace
