/*
 * Words a pet's two bonuses, the main one in colour and the second by the table row that matches
 * its bonus type.
 */
#include "ui/character/pets/PetTexts.h"

#include "app/ui/UICommonFunc.h"
#include "config/CalcUtil.h"
#include "core/BLocalization.h"
#include "model/features/pets/CalcPet.h"
#include "tables/DataCache.h"
#include "tables/TableLogic.h"
#include "tables/Tables.h"

std::string PetTexts::MainProperty(BigNumber value) {
    return Format("{0}{1}[/color] {2}", CalcUtil::I().PetAdditionColor,
                  UICommonFunc::FormatValueWithSymbol(value, "+", "%"), BLocalization::Local("03_main_Pet_Main_Prop"));
}

std::string PetTexts::SubProperty(const CalcPet& pet, BigNumber value) {
    const auto* row = DataCache::GetTableData<TablePassiveProp>(
        [&](const TablePassiveProp& prop) { return prop.ExtraPropType == engine::EnumName(pet.propType); });
    if (!row) return {};

    // Bonuses that IsMultiBonus turns down are worded as a whole factor: 0.25 goes on as 1.25.
    // MpRecover keeps its plain value.
    if (!TableLogic::IsMultiBonus(pet.propType) && pet.propType != BonusType::MpRecover) value += 1;
    return UICommonFunc::FormatPetPropertyDesc(pet.propType, row->Desc(), value, 0, row->LeftSymbol_2,
                                               row->RightSymbol_2);
}
