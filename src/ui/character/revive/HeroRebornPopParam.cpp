/*
 * Takes a snapshot of what a revive would bring now; the braces fill the fields in their declared
 * order.
 */
#include "ui/character/revive/HeroRebornPopParam.h"

#include "model/Calculation.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompPlayer.h"

HeroRebornPopParam HeroRebornPopParam::Current() {
    const Calculation& model = Calculation::I();
    return {model.CurrentReviveReward(), PlayerUtil::I().GetComp<CompPlayer>()->GetLastReviveTime(),
            model.GetReviveStage(model.CurrentStage())};
}
