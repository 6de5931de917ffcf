/*
 * Puts an artifact's damage bonus and special bonus into words, each with its present value and
 * the gain from further levels.
 */
#include "app/ui/ArtifactTexts.h"

#include "app/ui/UICommonFunc.h"
#include "model/artifacts/CalcArtifact.h"
#include "tables/Tables.h"

// The gain is the bonus at the higher level minus the bonus at the present one, so it holds even
// where bonuses do not grow evenly: for level 10 and 5 more, it is the value at 15 less the value
// at 10. With no added levels both gains are zero. The artifact must have its table row set.
ArtifactTexts ArtifactTexts::Of(const CalcArtifact& artifact, const BigNumber& level, const BigNumber& addLevels) {
    const TableArtifact& row = *artifact.tableCfg;
    const BigNumber damage = artifact.GetDamageBonusAtLevel(level);
    const BigNumber special = artifact.GetSpecialBonusAtLevel(level);
    const BigNumber next = level + addLevels;
    return {UICommonFunc::FormatArtifactDescribeText(BonusType::DamageAll, row.Desc1.key, damage,
                                                     artifact.GetDamageBonusAtLevel(next) - damage, "+", "%"),
            UICommonFunc::FormatArtifactDescribeText(artifact.spBonusType, row.Desc2.key, special,
                                                     artifact.GetSpecialBonusAtLevel(next) - special,
                                                     row.ShowSymbolLeft, row.ShowSymbolRight)};
}
