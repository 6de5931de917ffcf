/*
 * Words properties and levels for the equipment screens; the property forms all end in the one
 * that takes a table row and a value, so the format is decided in one place.
 */
#include "ui/character/equip/EquipTexts.h"

#include "app/ui/UICommonFunc.h"
#include "core/BLocalization.h"
#include "core/Utils.h"
#include "model/equip/CalcEquipProp.h"
#include "model/equip/EquipLogic.h"
#include "tables/Tables.h"

std::string EquipTexts::Property(const TableEquipProp& row, BigNumber value) {
    return UICommonFunc::FormatEquipDescribeText(Utils::GetEnum<BonusType>(row.Type), row.Desc(), value, 0,
                                                 row.ShowSymbolLeft, row.ShowSymbolRight);
}

std::string EquipTexts::Property(const CalcEquipProp& prop) {
    // Without a table row there is nothing to word, and the text is empty.
    return prop.cfgProp ? Property(*prop.cfgProp, prop.propValue) : std::string();
}

// Fills a temporary property from the kind's position and quality, so no owned piece is needed.
std::string EquipTexts::MainProperty(const TableEquipment& kind, int level) {
    CalcEquipProp prop;
    prop.SetData(EquipLogic::GetPositionProp(kind.Position), level, kind.Quality, kind.Position);
    return Property(prop);
}

std::string EquipTexts::Level(int level) { return BLocalization::Local("13_equip_lv", level); }
