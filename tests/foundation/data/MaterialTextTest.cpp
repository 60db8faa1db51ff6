/*
 * Checks the parser that turns a "quantity|rarity|colour" text into an equipment material. Every
 * row pairs a text with the material it must give, or with nullopt where the whole text must be
 * refused.
 */
#include "foundation/data/Equipment.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Row {
    const char* text;
    std::optional<EquipmentMaterial> expected;
};

TEST(MaterialTextTest, ReadsQuantityRarityAndColour) {
    using M = EquipmentMaterial;
    // Letter case and outer spaces do not matter, and a blank rarity or colour falls back to
    // COMMON or RED. The quantity has no fallback, and a text needs exactly three fields.
    const Row rows[] = {
        {"3|RARE|blue", M{3, STONE_TYPE::BLUE, RARITY::RARE}},
        {"4|epic|Purple", M{4, STONE_TYPE::PURPLE, RARITY::EPIC}},
        {" 2 | | ", M{2, STONE_TYPE::RED, RARITY::COMMON}},
        {"1|super_rare|", M{1, STONE_TYPE::RED, RARITY::SUPER_RARE}},
        {"5||green", M{5, STONE_TYPE::GREEN, RARITY::COMMON}},
        {"-2|rare|red", M{-2, STONE_TYPE::RED, RARITY::RARE}},
        {"x|RARE|BLUE", std::nullopt},
        {"3.5|RARE|BLUE", std::nullopt},
        {"|RARE|BLUE", std::nullopt},
        {"3|SHINY|BLUE", std::nullopt},
        {"3|RARE|PINK", std::nullopt},
        {"3|RARE", std::nullopt},
        {"3|RARE|BLUE|RED", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto material = EquipmentMaterial::FromText(row.text);
        // A mismatch ends the test here, so the lines below never read an empty expected value.
        ASSERT_EQ(material.has_value(), row.expected.has_value());
        if (!material) continue;
        EXPECT_EQ(material->quantity, row.expected->quantity);
        EXPECT_EQ(material->rarity, row.expected->rarity);
        EXPECT_EQ(material->type, row.expected->type);
    }
}

} // namespace
