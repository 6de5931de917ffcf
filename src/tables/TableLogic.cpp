/*
 * Tells the player's row from the heroes' by its text, and factors from amounts by a table built
 * at compile time.
 */
#include "tables/TableLogic.h"

#include "tables/HeroTables.h"

#include <array>

namespace {

// One flag for each bonus number. A type missing from the list counts as additive, so a new factor
// has to be added: the check of TableSociatyLevel wants a Magnitude above 1 from factors but only
// above 0 from amounts, and would let an unlisted factor of 0.5 through.
constexpr auto Multiplicative = [] {
    using enum BonusType;
    std::array<bool, BonusTypeCount> flags{};
    for (BonusType type : {DamageAll,           CritDamage,           HeroDamage,
                           WarriorDamage,       ArcherDamage,         MagicianDamage,
                           HeroCritDamage,      ThisHeroDamage,       TapDamage,
                           PlayerCritDamage,    SkillAuraBladeDamage, SkillWindCutterDamage,
                           SkillGoldHandEffect, SkillTapDamageEffect, SkillHeroDamageEffect,
                           DamageMinion,        DamageBoss,           GoldAll,
                           GoldBoxReward,       FairyMulti,           GoldBoss,
                           GoldMinion,          GoldOffLine,          ArtifactDamage,
                           ReviveReward,        DamageFromReviveNum,  EquipMainProp1,
                           EquipMainProp2,      EquipMainProp3,       EquipMainProp4,
                           PetDamage,           FavorDPSMulti,        ItemDamage})
        flags[static_cast<size_t>(type)] = true;
    return flags;
}();

}  // namespace

bool TableLogic::IsPlayer(const TableHero& hero) { return hero.HeroType == "Player"; }

bool TableLogic::IsMultiBonus(BonusType type) {
    // A negative value becomes a huge index, so one comparison guards both ends; a type out of
    // range counts as additive.
    const auto index = static_cast<size_t>(type);
    return index < Multiplicative.size() && Multiplicative[index];
}
