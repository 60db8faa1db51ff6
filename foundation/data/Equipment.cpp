/*
 * Works out equipment stats and upgrade prices per level, and reads material lists. ReadMaterials
 * walks a JSON list whose entries are either records or "quantity|rarity|colour" texts; the texts
 * go through FromText, which splits, trims and matches names to enum values. Entries of neither
 * form are reported and skipped, while the rest are still appended to out.
 */
#include "foundation/data/Equipment.h"

#include "foundation/core/enums/EnumNames.h"
#include "foundation/data/RecordRead.h"

#include <algorithm>
#include <cctype>
#include <charconv>

float EquipmentData::GetTotal() const {
    const float sum = static_cast<float>(HPBonus + DamBonus + DefBonus);
    // With HP 10, damage 20, defence 5 and crit 0.1 this gives 35 + 20 * 0.1 * 1.5 = 38; without
    // damage the crit is added as it is, giving 15.1.
    return sum + (DamBonus != 0 ? static_cast<float>(DamBonus) * CritBonus * 1.5f : CritBonus);
}

namespace {

std::string_view Trim(std::string_view text) {
    // isspace is undefined for negative char values, hence the cast.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

template <NamedEnum E>
std::optional<E> ParseAnyCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const auto& [value, name] : EnumNames<E>::entries) {
        if (name == upper) return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<EquipmentMaterial> EquipmentMaterial::FromText(std::string_view text) {
    std::string_view parts[3];
    std::size_t count = 0;
    while (true) {
        const auto bar = text.find('|');
        // Refuses a fourth part before it would be written past the end of parts.
        if (count == 3) return std::nullopt;
        parts[count++] = Trim(text.substr(0, bar));
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
    if (count != 3) return std::nullopt;

    EquipmentMaterial material;
    const std::string_view quantity = parts[0];
    // from_chars stops at the first character that does not belong to the number, so end must
    // reach the end of the text: "3x" is refused. A negative number still parses.
    const auto [end, error] = std::from_chars(quantity.data(), quantity.data() + quantity.size(), material.quantity);
    if (quantity.empty() || error != std::errc() || end != quantity.data() + quantity.size()) return std::nullopt;
    // An empty part keeps the material's default, so "5||" is accepted.
    if (!parts[1].empty()) {
        const auto rarity = ParseAnyCase<RARITY>(parts[1]);
        if (!rarity) return std::nullopt;
        material.rarity = *rarity;
    }
    if (!parts[2].empty()) {
        const auto type = ParseAnyCase<STONE_TYPE>(parts[2]);
        if (!type) return std::nullopt;
        material.type = *type;
    }
    return material;
}

// The result lives in equipmentData, which the next call on the same piece overwrites; copy it to
// compare two levels. Growth is truncated before it is added: HPBonus 10 with HPUp 1.5 at level 4
// gives 10 + 4 = 14.
const EquipmentData& Equipment::GetDataLevel(int level) const {
    const float steps = static_cast<float>((level < 2 ? 1 : level) - 1);
    equipmentData.HPBonus = HPBonus + static_cast<int>(HPUp * steps);
    equipmentData.DamBonus = DamBonus + static_cast<int>(DamUp * steps);
    equipmentData.DefBonus = DefBonus + static_cast<int>(DefUp * steps);
    equipmentData.CritBonus = CritBonus + CritUp * steps;
    equipmentData.PriceUpgrade = static_cast<int>(UpgradeStart + UpgradeStep * steps);
    return equipmentData;
}

int Equipment::GetPriceUpgrade(int level) const {
    return static_cast<int>(UpgradeStart + UpgradeStep * static_cast<float>(level - 1));
}

void ReadMaterials(RecordReader& r, std::string_view field, std::vector<EquipmentMaterial>& out) {
    const nlohmann::json* list = r.Take(field);
    if (!list) return;
    if (!list->is_array()) {
        r.Problem(field, "expected a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& value = (*list)[i];
        const std::string item = std::string(field) + "[" + std::to_string(i) + "]";
        if (value.is_string()) {
            if (auto material = EquipmentMaterial::FromText(value.get<std::string>())) {
                out.push_back(*material);
            } else {
                r.Problem(item, DataValue::Quoted(value.get<std::string>()) + " is not \"quantity|rarity|colour\"");
            }
            continue;
        }
        if (!value.is_object()) {
            r.Problem(item, "expected \"quantity|rarity|colour\" or a record");
            continue;
        }
        RecordReader reader(r.Source(), r.Record() + ", " + item, value);
        EquipmentMaterial material;
        RecordRead::ReadFields(reader, material);
        // Appended whatever the field reading reported, unlike a text that does not parse.
        out.push_back(material);
    }
}
