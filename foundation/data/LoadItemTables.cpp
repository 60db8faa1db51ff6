/*
 * Loads equipment, stones, chests and the daily shop into their managers through ReadRecords, with
 * one callback per table. Most fields are plain reads by name. The exception is an equipment's
 * material list, whose entries may be text or records, so a helper takes the raw JSON, checks its
 * shape and reports problems through the same reader.
 */
#include "foundation/data/GameDatabase.h"
#include "foundation/data/TableLoaders.h"

namespace TableLoaders {
namespace {

// A material as "quantity|rarity|colour" or as {"quantity", "type", "rarity"}.
void ReadMaterials(RecordReader& r, std::vector<EquipmentMaterial>& out) {
    const nlohmann::json* list = r.Take("materials");
    // An absent list is no problem: out stays as it was.
    if (!list) return;
    if (!list->is_array()) {
        r.Problem("materials", "expected a list");
        return;
    }
    // A bad entry is reported and skipped while the loop goes on, so one mistake doesn't hide the
    // rest. Positions in out can then differ from the file: if entry 1 of three is bad text, entry
    // 2 lands in out[1].
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& value = (*list)[i];
        // Built from the file's index, which starts at 0, so a problem in the second entry is
        // reported as "materials[1]" even when an earlier one was skipped.
        const std::string field = "materials[" + std::to_string(i) + "]";
        if (value.is_string()) {
            // The result has to be tested before it is dereferenced, since text that doesn't parse
            // yields no material.
            if (auto material = EquipmentMaterial::FromText(value.get<std::string>())) {
                out.push_back(*material);
            } else {
                r.Problem(field, DataValue::Quoted(value.get<std::string>()) + " is not \"quantity|rarity|colour\"");
            }
            continue;
        }
        if (!value.is_object()) {
            r.Problem(field, "expected \"quantity|rarity|colour\" or a record");
            continue;
        }
        // The nested reader gets the parent's label plus the entry's field, so a problem inside it
        // names both the equipment and the material.
        RecordReader item(r.Source(), r.Record() + ", " + field, value);
        EquipmentMaterial material;
        item.Require("quantity", material.quantity);
        item.Read("type", material.type);
        item.Read("rarity", material.rarity);
        // Added whatever Require returned, so a record without a quantity still takes a place in
        // the list, unlike text that fails to parse.
        out.push_back(material);
    }
}

} // namespace

void LoadEquipment(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listEquipment", db.equipConfigManager.listEquipment, [](RecordReader& r, Equipment& e) {
        ReadId(r, e);
        r.Read("Name", e.Name);
        r.Read("CodeName", e.CodeName);
        r.Read("Material", e.Material);
        r.Read("PriceShop", e.PriceShop);
        r.Read("Group", e.Group);
        r.Read("IsActive", e.IsActive);
        r.Read("Type", e.Type);
        r.Read("Rarity", e.Rarity);
        r.Read("TimeWait", e.TimeWait);
        r.Read("GoldPrice", e.GoldPrice);
        r.Read("GemPrice", e.GemPrice);
        r.Read("HPBonus", e.HPBonus);
        r.Read("DamBonus", e.DamBonus);
        r.Read("DefBonus", e.DefBonus);
        r.Read("CritBonus", e.CritBonus);
        r.Read("HPUp", e.HPUp);
        r.Read("DamUp", e.DamUp);
        r.Read("DefUp", e.DefUp);
        r.Read("CritUp", e.CritUp);
        r.Read("UpgradeStart", e.UpgradeStart);
        r.Read("UpgradeStep", e.UpgradeStep);
        r.Read("ZoneUnlock", e.ZoneUnlock);
        // Distinct from the "Material" field read above: the names differ in case and in the final
        // s, and this one needs the helper for its two entry forms.
        ReadMaterials(r, e.materials);
        r.Read("icon", e.icon);
    });
}

void LoadStones(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listStone", db.stoneManager.listStone, [](RecordReader& r, Stone& s) {
        ReadId(r, s);
        r.Read("Name", s.Name);
        r.Read("Rarity", s.Rarity);
        r.Read("Type", s.Type);
        r.Read("icon", s.icon);
        r.Read("stoneIngame", s.stoneIngame);
    });
}

void LoadChests(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listChest", db.chestConfigManager.listChest, [](RecordReader& r, Chest& c) {
        ReadId(r, c);
        r.Read("Name", c.Name);
        r.Read("Description", c.Description);
        r.Read("Price", c.Price);
        r.Read("Currency", c.Currency);
        r.Read("Gold", c.Gold);
        r.Read("Gem", c.Gem);
        r.Read("Stone", c.Stone);
        r.Read("Common", c.Common);
        r.Read("Rare", c.Rare);
        r.Read("SuperRare", c.SuperRare);
        r.Read("Epic", c.Epic);
        r.Read("MinType", c.MinType);
        r.Read("MaxType", c.MaxType);
        r.Read("aniDataAsset", c.aniDataAsset);
    });
}

void LoadDailyShops(RecordReader& table, GameDatabase& db) {
    ReadRecords(table, "listDailyShop", db.dailyShopManager.listDailyShop, [](RecordReader& r, DailyShop& d) {
        ReadId(r, d);
        r.Read("typeShop", d.typeShop);
        r.Read("Rarity", d.Rarity);
        r.Read("Amount", d.Amount);
        r.Read("PriceGold", d.PriceGold);
        r.Read("PriceGem", d.PriceGem);
    });
}

} // namespace TableLoaders
