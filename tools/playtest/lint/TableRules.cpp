// What the game takes for granted about its tables beyond what their loading holds them to. The tables that the server
// serves from declare their fields and the rules across their rows (RULED_FIELDS, tables/TableMeaning.cpp), and the
// loading refuses them for any fault of those, so the server, the game and this check say the same one problem; here
// is only what needs the texts, the pictures or the other tables.
#include "Version.h"
#include "config/CalcUtil.h"
#include "config/GameConfig.h"
#include "config/ResUtil.h"
#include "config/SDKConfig.h"
#include "config/UserDefault.h"
#include "core/DateTime.h"
#include "tables/TableLogic.h"
#include "tools/playtest/lint/Linter.h"

#include <cmath>

namespace playtest {

namespace {

template <class T>
const std::vector<T>& Rows() {
    return DataCache::GetTable<T>();
}

// Looks for a neighbouring pair whose first value is not below its second, so the order is strict:
// {2, 4} passes and {2, 2} fails. An empty list or a single value passes, so callers that need
// entries must ask for them separately.
bool Ascends(const std::vector<int>& values) {
    return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

// The spaces around both sides make this a match of whole words: "Equip" is not found in
// "EquipLevel Pet". An empty name becomes two spaces, which a list with single spaces does not
// contain, so it fails too.
bool Among(std::string_view name, std::string_view names) {
    return Format(" {0} ", names).find(Format(" {0} ", name)) != std::string::npos;
}

// A missing or malformed entry reads as 0, which is nobody's id.
int IntAt(const std::vector<std::string>& values, size_t index) {
    return index < values.size() ? Strings::ParseInt(values[index]).value_or(0) : 0;
}

// The view points into the list's own string, so the list has to outlive it. An empty list gives
// an empty view, which the callers' name and number checks then judge like any other value.
std::string_view First(const std::vector<std::string>& values) {
    return values.empty() ? std::string_view() : values.front();
}

// A bad date is complained of but does not stop the caller, which still gets what Parse makes of
// the text.
DateTime Date(Linter& lint, std::string_view text) {
    lint.Require(DateTime::TryParse(text).has_value(), Format("\"{0}\" is no date", text));
    return DateTime::Parse(text);
}

// Zero fails as well, and callers rely on that: they pass 0 for a price that is absent or cannot
// be read, so it is complained of here.
void Price(Linter& lint, double price) { lint.Require(price > 0, "a price must be positive"); }

// Bonuses are rebuilt source by source at login, so one that strengthens an earlier source would be lost.
enum class Source { Early, Equipment, Pet, Companion };

void Bonus(Linter& lint, std::string_view name, double value, Source source = Source::Early) {
    const BonusType type = lint.Name<BonusType>(name);
    // A factor has to exceed 1 and any other bonus has to exceed 0, so 0.2 is a gain for an added
    // bonus but not for a multiplied one.
    lint.Require(value > (TableLogic::IsMultiBonus(type) ? 1 : 0), Format("this value of {0} is no gain", name));
    // The comparisons depend on the order of Source. EquipMainProp bonuses may come from Early
    // alone, PetSubSkill from Early or Equipment, and the Skill bonuses and HeroSkillEffect from
    // anything but a companion. A new source has to be placed in the enum at its turn in the
    // rebuilding.
    const bool tooLate = (source > Source::Early && name.starts_with("EquipMainProp")) ||
                         (source >= Source::Pet && name == "PetSubSkill") ||
                         (source == Source::Companion && (name.starts_with("Skill") || name == "HeroSkillEffect"));
    lint.Require(!tooLate, Format("{0} cannot come from here", name));
}

// `kinds` are those that the place can both grant and show.
void Reward(Linter& lint, std::string_view kind, int id, std::string_view kinds) {
    // This judges the kind against the place, and the lines below judge the id. A kind without a
    // line of its own, such as Diamond or EquipCoin, has its id ignored.
    lint.Require(Among(kind, kinds), Format("a \"{0}\" reward does not work here", kind));
    if (kind == "Item") lint.Ref<TableItem>(id);
    if (Among(kind, "Equip EquipLevel")) lint.Ref<TableEquipment>(id);
    if (kind == "EquipQuality") lint.Ref<TableEquipQuality>(id);
    if (kind == "Pet") lint.Ref<TablePet>(id);
    if (kind == "Food") lint.Ref<TableFood>(id);
    // Here the id is a quality, and the check is that some food has it, not that the quality has a
    // row in its own table.
    if (kind == "FoodQuality") lint.Ref<TableFood, &TableFood::Quality>(id);
    if (kind == "HeadPortrait") lint.Ref<TableHeadPortrait>(id);
    // The pointer is null for another kind and for a missing talent, which Ref has already
    // complained of, so the talent's own kind is tested just where there is a row.
    if (const auto* talent = kind == "DiamondSkill" ? lint.Ref<TableTalent>(id) : nullptr)
        lint.Require(TalentBounsType{talent->Bouns} == TalentBounsType::Skill, "only a skill talent can be a reward");
}

void PackSlot(Linter& lint, std::string_view kind, const std::vector<int>& data) {
    // A kind that is empty or "-1" marks a slot to skip. Require comes last in the condition and
    // returns false for empty data, which ends the check before data[0] is read.
    if (kind.empty() || kind == "-1" || !lint.Require(!data.empty(), "a reward has no data")) return;
    Reward(lint, kind, data[0],
           "Item Equip EquipLevel EquipQuality DiamondSkill Pet Diamond EquipCoin ActivityCoin PetEgg");
}

void LintShapes(Linter& lint) {
    // The two diamond-skill tables are left out: talents replaced them, and they ship empty.
    lint.Tables<TableHero, TableHeroLevel, TablePassiveSkill, TableActiveSkill, TableTalent, TableTalentCostType,
                TableAutoLevelUp, TableArtifact, TablePassiveProp, TablePet, TableFood, TableFoodQuality, TableFavor,
                TableHeroFavor, TableHeadPortrait, TableMonster, TableBoss, TableBossSkill, TableTheme,
                TableHeroSpecialSkill, TableWorldBossAtk, TableFairyReward, TableEquipment, TableEquipProp,
                TableEquipQuality, TableEquipPosition, TableSuit, TableSuitSkill, TableItem, TableGoods,
                TableGoodsDiamond, TableGoodsPackage, TableGoodsRewardItems, TableVipRight, TableShopDiamondItem,
                TableShopDiamondBox, TableShopDiamondBoxReward, TableShopEgg, TableExchangeCode,
                TableUpdateCompensation, TableUpdateVersion, TableDailyTask, TableMainTask, TableNoviceSignIn,
                TableDailySignIn, TableWantedRandom, TableWantedQuality, TableWantedDailyRefresh, TableWantedTips,
                TableWantedHeroLayer, TableGuide, TableOpenFunc, TableActivity, TableLuckyBagMonster,
                TableLuckyBugReward, TableWorldActivity, TableWorldBossReward, TableSociatyHead, TableSociatyLevel,
                TableNotification, TableMusic, TableEvent, TableGameAchievement>();
    // A table whose ids may repeat must stay out of this list. LintEvents, for one, asks for two
    // rows of TableLuckyBagMonster under the same id, and LintTalents counts several rows of
    // TableTalentCostType in one group.
    lint.UniqueKeys<TableHero, TablePassiveSkill, TableActiveSkill, TableTalent, TableArtifact, TablePet, TableFood,
                    TableHeadPortrait, TableMonster, TableBoss, TableBossSkill, TableTheme, TableFairyReward,
                    TableEquipment, TableEquipProp, TableSuit, TableSuitSkill, TableItem, TableGoods, TableGoodsPackage,
                    TableGoodsRewardItems, TableVipRight, TableShopDiamondItem, TableShopDiamondBox, TableShopEgg,
                    TableExchangeCode, TableActivity, TableWorldBossReward, TableSociatyHead, TableEvent,
                    TableGameAchievement>();
    // These columns are not the tables' keys but are still looked up or matched by value.
    // LintPacks, for example, finds goods by ProductId, and a second row with the same one would
    // make that ambiguous.
    lint.Unique<TableGoods>(&TableGoods::ProductId);
    lint.Unique<TableExchangeCode>(&TableExchangeCode::Code);
    lint.Unique<TableOpenFunc>(&TableOpenFunc::FuncType);

    // The second argument is the value of the first row and the third the exact number of rows.
    // TableFavor therefore has to read 1 to 10, while TableWantedRandom starts at 0, so that its
    // row 5 stands for 4 hearts; LintTasks checks its length.
    lint.Numbered(&TableAutoLevelUp::Level, 1);
    lint.Numbered(&TableFavor::FavorLevel, 1, 10);
    lint.Numbered(&TableEquipQuality::Quality, 1, 4);
    lint.Numbered(&TableEquipPosition::Position, 1, 4);
    lint.Numbered(&TableMainTask::TaskId, 1);
    lint.Numbered(&TableNoviceSignIn::Day, 1, 7);
    lint.Numbered(&TableDailySignIn::Day, 1, 30);
    lint.Numbered(&TableWantedQuality::Quality, 1, 7);
    lint.Numbered(&TableWantedRandom::HeartNum, 0);
    lint.Numbered(&TableNotification::NoticeType, 1, 4);
    lint.Numbered(&TableMusic::ID, 1);

    // A name missing from a table fails here, and so does one that has two rows. Adding a value to
    // one of these enums therefore means adding its row too.
    lint.OnePerName<ActiveSkillType>(&TableActiveSkill::Type);
    lint.OnePerName<SuitSkillType>(&TableSuitSkill::SkillType);
    lint.OnePerName<ItemType>(&TableItem::ItemType);
    lint.OnePerName<VipRightType>(&TableVipRight::RightType);
    lint.OnePerName<GuideType>(&TableGuide::GuideStep);
    lint.OnePerName<MusicType>(&TableMusic::MusicType);
}

void LintFixedNames(Linter& lint) {
    const CalcUtil& calc = CalcUtil::I();
    const UserDefault& user = UserDefault::I();
    // No Each runs in this function, so the row stays 0 and the complaints carry no row number.
    // The subject has to be exactly this one: Refused recognises it and drops these complaints
    // when the settings themselves were refused.
    lint.Examine(std::string(settingsSubject));
    lint.Refs<TableHero>({user.PlayerHeroId, 10001, 10006});
    lint.Refs<TableHeadPortrait>({user.HeadId, user.VipHeadId});
    lint.Refs<TablePassiveSkill>({60000, 69999});
    lint.Refs<TableMonster>({calc.SkipStageMonster, calc.ChestBoxMonster, calc.MpMonster});
    lint.Refs<TableArtifact>(calc.ConstArtifact);
    for (const auto& offer : calc.ConstRandomArtifact) lint.Ref<TableArtifact>(offer.ArtifactId);
    lint.Refs<TablePet>(calc.ConstRandPetId);
    lint.Ref<TableTalent>(calc.StartRainCritID);
    lint.Ref<TableTheme>(1001);
    lint.Ref<TableLuckyBagMonster>(210001);
    lint.Ref<TableWorldBossAtk>(1);
    lint.Ref<TableShopDiamondBox>(101);
    lint.Ref<TableShopEgg>(101);
    // Raising applicationVersion without adding a row for it to TableUpdateVersion fails here.
    lint.Some<TableUpdateVersion>("this version", [](auto& row) { return row.CurrentVersion == applicationVersion; });

    const auto& boss = calc.WorldBossStruct;
    // The boss walks from FromX down to ToX, so FromX has to be the larger and both end up above
    // 0. A speed, cooldown or attack count of 0 fails too.
    lint.Require(boss.Speed > 0 && boss.FromX > boss.ToX && boss.ToX > 0 && boss.AttackCD > 0 &&
                     boss.SkillAtkCount_1 > 0 && boss.SkillAtkCount_2 > 0,
                 "the world boss cannot walk in or fight");
    lint.Require(!SDKConfig::I().AndroidVideoId.empty(), "there is no video slot");

    const ResUtil& res = ResUtil::I();
    for (const auto& key :
         {res.DiamondLanguageKey, res.EquipCoinLanguageKey, res.ArtifactPointLanguageKey, res.EggLanguageKey})
        lint.Text(key);
    for (const char* key : {"Day", "Hour", "Minute", "Second", "Player", "RandomFood", "Exit_Game_tip"}) lint.Text(key);
    // The key is built from the enum's name, so a new bonus type also needs its BonusType_Desc_
    // text. No value is exempt, unlike None in OnePerName.
    for (const auto& bonus : engine::EnumEntries<BonusType>()) lint.Text(Format("BonusType_Desc_{0}", bonus.name));
    for (const auto& tips : GameConfig::I().LoadingTips)
        for (const auto& key : tips.text) lint.Text(key);
}

void LintHeroes(Linter& lint) {
    lint.Each<TableHero>([&](const TableHero& hero) {
        const bool isPlayer = lint.Name<HeroType>(hero.HeroType) == HeroType::Player;
        // Both sides have to agree, so a second row of type Player fails, and so does a
        // companion's type on the player's row. That the player's row exists at all is checked by
        // LintFixedNames.
        lint.Require(isPlayer == (hero.ID == UserDefault::I().PlayerHeroId), "there is exactly one player");
        // The test works in both directions: direction None with a bullet resource fails, and so
        // does any other direction without one.
        lint.Require((lint.Name<BulletDirType>(hero.BulletDirType) == BulletDirType::None) == hero.BulletRes.empty(),
                     "a bullet and its path go together");
        lint.Ref<TableHeroLevel>(hero.LevelRatioId);
        lint.Ref<TableHeadPortrait>(hero.RewardHeadId);
        // What follows, namely tastes, wanted layer and purchase prices, is asked of companions
        // alone.
        if (isPlayer) return;
        lint.Ref<TableHeroFavor>(hero.ID);
        lint.Ref<TableWantedHeroLayer>(hero.ID);
        // The price before the first rebirth counts as well: with a limit of 3 rebirths, a hero
        // needs 4 prices.
        lint.Require(std::ssize(hero.PurchaseCost) == CalcUtil::I().HeroMaxReborn + 1,
                     "needs a price for each rebirth");
        for (const auto& cost : hero.PurchaseCost) {
            // The part before the E is what has to be positive: "1.5E3" is judged by 1.5, and
            // "0E3" fails. Without an E, find returns npos and substr keeps the whole text, so the
            // price is still read.
            lint.Require(cost.find('E') != cost.npos, "a price is written 1.5E3");
            Price(lint, Strings::ParseDouble(cost.substr(0, cost.find('E'))).value_or(0));
        }
    });
    // Pairs compare by ID first and by Level within one ID: (1, 1), (1, 2), (2, 1) passes, while a
    // repeated (1, 2) fails. That also rules out a curve with the same level twice.
    lint.Neighbours<TableHeroLevel>("curves and their levels must ascend", [](auto& a, auto& b) {
        return std::pair(a.ID, a.Level) < std::pair(b.ID, b.Level);
    });
    lint.Neighbours<TablePassiveSkill>("a hero's skills must ascend", [](auto& a, auto& b) {
        // A row whose Owner is 0 belongs to no hero and passes whatever stands before it. Other
        // rows are ordered by owner, then by required level, and two skills of one hero cannot
        // share a level.
        return !b.Owner || std::pair(a.Owner, a.RequriedLevel) < std::pair(b.Owner, b.RequriedLevel);
    });
    lint.Each<TablePassiveSkill>([&](const TablePassiveSkill& skill) {
        // A skill without an owner has no hero or level to check, so its description is tested and
        // the row is done. The return passes on the void result of Text.
        if (!skill.Owner) return lint.Text(skill.Desc, 1);
        lint.Ref<TableHero>(skill.Owner);
        lint.Require(skill.RequriedLevel <= CalcUtil::I().HeroRebornLevel, "no hero reaches that level");
        Bonus(lint, skill.Type, skill.Magnitude, Source::Companion);
    });
    lint.Each<TableActiveSkill>([&](const TableActiveSkill& skill) {
        const bool strikes = Among(skill.Type, "AuraBlade WindCutter");
        // This ties three columns together. AuraBlade and WindCutter need an ActiveTime of 0 and
        // Instant unset; any other type needs an ActiveTime other than 0 and Instant set.
        lint.Require(strikes == (skill.ActiveTime == 0) && strikes != skill.Instant, "only a boost lasts");
        lint.Require(skill.SkillAction.starts_with("skill"), "an action's name must say that it is a skill");
        // Testing the smaller of the two costs is enough to show that both are positive.
        Price(lint, std::min(skill.UnlockCost, skill.UpgradeCost));
        lint.Text(skill.Desc1, strikes ? 1 : 2);
        lint.Text(skill.Desc2, 1);
    });
    lint.Each<TablePet>([&](const TablePet& pet) {
        lint.Name<BulletDirType>(pet.BulletDirType);
        // The table stores the increase and Bonus judges the whole factor: 0.2 becomes 1.2 and
        // passes, while 0 becomes 1 and is no gain. The next line makes sure that the type really
        // is a factor.
        Bonus(lint, pet.ExtraPropType, 1 + pet.ExtraPropIncrease, Source::Pet);
        lint.Require(TableLogic::IsMultiBonus(lint.Name<BonusType>(pet.ExtraPropType)), "a pet's bonus is a factor");
        // The type itself is passed as what is missing, so the complaint names the bonus that has
        // no row in TablePassiveProp.
        lint.Some<TablePassiveProp>(pet.ExtraPropType,
                                    [&](auto& row) { return row.ExtraPropType == pet.ExtraPropType; });
    });
    lint.Each<TablePassiveProp>([&](auto& row) { lint.Name<BonusType>(row.ExtraPropType); });
    lint.Each<TableFood>([&](auto& food) { lint.Ref<TableFoodQuality>(food.Quality); });
    lint.Each<TableHeroFavor>([&](const TableHeroFavor& taste) {
        lint.Refs<TableFood>({taste.GiftLove1, taste.GiftLove2, taste.GiftLove3, taste.GiftHate});
        // A set drops repeats, so fewer than 4 entries means that one food is both loved and
        // hated, or loved twice.
        lint.Require(std::set{taste.GiftLove1, taste.GiftLove2, taste.GiftLove3, taste.GiftHate}.size() == 4,
                     "a food is named twice");
    });
}

void LintTower(Linter& lint) {
    lint.Each<TableTheme>([&](const TableTheme& theme) {
        lint.Ref<TableBoss>(theme.BossId);
        lint.Refs<TableMonster>(theme.Monsters);
        // A theme for an activity may have fewer than three monsters, even none; LintEvents asks
        // for at least one where an activity uses the theme.
        lint.Require(theme.IsActivity || theme.Monsters.size() >= 3, "needs three monsters");
    });
    // After Each the subject is still the table and the row is 0 again, so a complaint made here
    // is filed under the table as a whole. Checks that follow a loop elsewhere in these rules
    // depend on the same thing.
    lint.Some<TableTheme>("an ordinary theme", [](auto& theme) { return !theme.IsActivity; });
    lint.Each<TableBossSkill>([&](auto& skill) { lint.Name<BossKill>(skill.Type); });
    lint.Each<TableFairyReward>([&](const TableFairyReward& gift) {
        const FairyType type = lint.Name<FairyType>(gift.RewardType);
        // Gold and Skill must not be video gifts and any other kind must be one: Gold with IsVideo
        // set fails, and so does VideoGold without it.
        lint.Require(gift.IsVideo != Among(gift.RewardType, "Gold Skill"), "no fairy draws this kind from this list");
        // What the first RewardValue means depends on the kind: a skill's name, a talent's skill
        // name, an item or an amount. An amount that cannot be parsed is an empty optional, which
        // is not greater than 0, so it fails like a zero.
        if (type == FairyType::Skill)
            lint.Name<ActiveSkillType>(First(gift.RewardValue));
        else if (type == FairyType::DiamondSkill)
            lint.Name<DiamondSkillType>(First(gift.RewardValue));
        else if (type == FairyType::UseItem)
            lint.Require(Among(First(gift.RewardValue), "Speed AutoTap"), "no fairy lends that item");
        else
            lint.Require(Strings::ParseDouble(First(gift.RewardValue)) > 0, "needs an amount");
        // The text of a Speed gift is given two arguments and that of any other video gift one.
        // Gifts without a video have no description checked here beyond what LintShapes does.
        if (gift.IsVideo) lint.Text(gift.Describe, First(gift.RewardValue) == "Speed" ? 2 : 1);
    });
    // A row with a weight of 0 does not count, so each of these two kinds needs at least one row
    // with a positive weight.
    for (const char* kind : {"Gold", "VideoGold"})
        lint.Some<TableFairyReward>(kind, [&](auto& gift) { return gift.RewardType == kind && gift.Weight > 0; });
}

void LintArtifacts(Linter& lint) {
    // Declared outside the loop because the discounts of different artifacts add up, separately
    // for each bonus type.
    std::map<std::string, double> discounts;
    lint.Each<TableArtifact>([&](const TableArtifact& artifact) {
        const double effect = 10 * artifact.EffectPerLevel;
        Bonus(lint, artifact.BonusType, effect);
        // Just these four types lower a cost or a health, so the sum below is kept for them alone.
        if (!Among(artifact.BonusType, "AllUpgradeCost HeroUpgradeCost HPMinion HPBoss")) return;
        double& total = discounts[artifact.BonusType];
        // Adds the artifact's effect at its highest level. With an effect of 0.02, a MaxLevel of
        // 20 and an exponent of 1 it adds 0.4; two such artifacts reach 0.8, and a third makes 1.2
        // and is the row complained of. The test for a positive MaxLevel is separate because level
        // 0 would add nothing to the sum.
        total += effect * std::pow(artifact.MaxLevel, artifact.EffectPerLevelExpo);
        lint.Require(artifact.MaxLevel > 0 && total < 1, "a discount must never reach 100%");
    });
}

void LintEquipment(Linter& lint) {
    lint.Each<TableEquipment>([&](const TableEquipment& piece) {
        lint.Ref<TableEquipQuality>(piece.Quality);
        lint.Ref<TableEquipPosition>(piece.Position);
        // Looks for a suit that lists this piece; the count serves as true when it is not 0. The
        // flag then has to agree both ways, so a marked piece in no suit fails like an unmarked
        // piece in one.
        const auto* suit =
            DataCache::GetTableData<TableSuit>([&](auto& row) { return std::ranges::count(row.Equips, piece.ID); });
        lint.Require(piece.IsSuit == (suit != nullptr), "IsSuit disagrees with the suits");
    });
    lint.Each<TableEquipProp>([&](const TableEquipProp& prop) {
        // A list holding a single 0 marks a property that grows with level and takes its value
        // from EffectBonus. Any other list needs one value for each quality, and its first value
        // is the one judged as a gain.
        const bool growsWithLevel = prop.isEquipQuality == std::vector<float>{0};
        if (lint.Require(growsWithLevel || prop.isEquipQuality.size() == Rows<TableEquipQuality>().size(),
                         "needs a value for each quality"))
            Bonus(lint, prop.Type, growsWithLevel ? prop.EffectBonus : prop.isEquipQuality[0], Source::Equipment);
    });
    lint.Each<TableEquipPosition>([&](const TableEquipPosition& position) {
        if (const auto* prop = lint.Ref<TableEquipProp>(position.BasePropId))
            lint.Require(prop->isMainType, "needs a main property");
    });
    // Counts the properties that are not main ones, which is what the rule on PropCount below
    // compares with.
    const auto extras = std::ranges::count(Rows<TableEquipProp>(), false, &TableEquipProp::isMainType);
    lint.Each<TableEquipQuality>([&](const TableEquipQuality& quality) {
        // Finds a piece by its quality instead of its id, so each quality needs at least one piece
        // of equipment.
        lint.Ref<TableEquipment, &TableEquipment::Quality>(quality.Quality);
        // The second comparison is strict so that at least one property is left over to reroll
        // into: with 3 extra properties a piece may carry 2, and with 4 it may carry 3.
        lint.Require(quality.PropCount <= 3 && quality.PropCount < extras, "too many properties to show or to reroll");
    });
    lint.Each<TableSuit>([&](const TableSuit& suit) {
        lint.Ref<TableHero>(suit.BelongId);
        lint.Refs<TableEquipment>(suit.Equips);
        // The last step is compared with the number of different pieces, because repeats cannot be
        // worn as more: pieces {11, 12, 12} make two, so steps {2, 3} fail. The tests for empty
        // lists come first, since back() needs an entry.
        lint.Require(!suit.ActiveValue.empty() && !suit.ActiveEquipNum.empty() && Ascends(suit.ActiveEquipNum) &&
                         suit.ActiveEquipNum.back() <= std::ssize(std::set(suit.Equips.begin(), suit.Equips.end())),
                     "its steps must ascend and be reachable");
        // SpecialSkill is told apart by its text because its values are not bonuses, so they are
        // not passed to Bonus.
        if (suit.BonusType == "SpecialSkill")
            lint.Require(suit.BelongId != UserDefault::I().PlayerHeroId, "only companions have suit skills");
        else
            for (float value : suit.ActiveValue) Bonus(lint, suit.BonusType, value, Source::Equipment);
    });
    lint.Each<TableSuitSkill>([&](const TableSuitSkill& skill) {
        lint.Name<SkillActiveType>(skill.ActiveType);
        lint.Require(skill.SkillTime > 0 || Among(skill.SkillType, "SuperArrow JumpUp FireGun"), "needs a SkillTime");
        lint.Require(skill.PreTime > 0 || skill.SkillType != "JumpUp", "needs a PreTime");
    });
}

void LintTalents(Linter& lint) {
    lint.Each<TableTalent>([&](const TableTalent& talent) {
        lint.Require(talent.Tab >= 1 && talent.Tab <= 3 && talent.MaxLevel >= 1, "needs a tree and a highest level");
        // Asks DataCache directly because a missing row is what is wanted here, and Ref would
        // complain of it.
        lint.Require(!DataCache::GetById<TableItem>(talent.ID), "shares its id with an item");
        // A Front of 0 means that there is no talent before this one. The rows lie in one vector,
        // so comparing addresses compares their order; a talent cannot follow itself, and no chain
        // can lead back to its start.
        if (const auto* front = talent.Front ? lint.Ref<TableTalent>(talent.Front) : nullptr)
            lint.Require(front->Tab == talent.Tab && front < &talent, "must follow an earlier talent of its tree");

        const auto kind = TalentBounsType{talent.Bouns};
        const auto growth = TalentGrowType{talent.GrowType};
        // The conversion to an enum accepts any number, so an unknown one shows by having no name.
        lint.Require(!engine::EnumName(kind).empty() && !engine::EnumName(growth).empty(), "unknown kind or growth");
        // The kind decides what Type names. A Skill talent names a diamond skill, a Special one or
        // the type None just has to be a known bonus, and the rest must also be a gain, judged by
        // Initial for growth by points and by Value otherwise.
        if (kind == TalentBounsType::Skill)
            lint.Name<DiamondSkillType>(talent.Type);
        else if (kind == TalentBounsType::Special || talent.Type == "None")
            lint.Name<BonusType>(talent.Type);
        else
            Bonus(lint, talent.Type, growth == TalentGrowType::Point ? talent.Initial : talent.Value);
        // A locked talent of any other growth still has its first value.
        lint.Require(growth == TalentGrowType::Line || !Among(talent.Type, "MultiStarRainCount MultiIceWallChance"),
                     "must grow in a line");
        // Windows disagree about the second argument of these two.
        lint.Text(talent.Desc, Among(talent.Type, "StarRain IceWall") ? 1 : Among(talent.Type, "Envenom Bomb") ? 3 : 2);

        const int group = Strings::ParseInt(talent.CostType).value_or(0);
        // The first level has no row in the cost group, so a MaxLevel of 5 needs 4 rows. A Special
        // talent needs a group number with no rows. A CostType that cannot be read becomes group
        // 0, which fails.
        const int pricedLevels = kind == TalentBounsType::Special ? 0 : talent.MaxLevel - 1;
        lint.Require(group > 0 && std::ssize(DataCache::GetAllById<TableTalentCostType>(group)) == pricedLevels,
                     "its cost group does not fit its levels");

        const AcquireType source = lint.Name<AcquireType>(talent.AcquireType);
        // A talent that says where it comes from must really be given there: a sign-in day has to
        // reward its id, or, for VipRight below, a right has to carry its id as the value.
        if (source == AcquireType::LoginDay)
            lint.Some<TableNoviceSignIn>("this talent", [&](auto& day) { return day.RewardId == talent.ID; });
        if (source == AcquireType::VipRight)
            lint.Some<TableVipRight>("this talent",
                                     [&](auto& right) { return Strings::ParseInt(right.RightValue) == talent.ID; });
    });
    // At least one talent has to carry each diamond skill's name. For None the predicate accepts
    // any row, so it asks for no talent of its own.
    for (const auto& skill : engine::EnumEntries<DiamondSkillType>())
        lint.Some<TableTalent>(skill.name,
                               [&](auto& talent) { return skill.name == "None" || talent.Type == skill.name; });
    // An empty table has no rows to visit, so these two loops check nothing until rows are added.
    lint.Each<TableDiamondSkill>([&](auto& skill) { lint.Ref<TableTalent>(skill.ID); });
    lint.Each<TableDiamondSkillToTalent>([&](auto& row) { lint.Ref<TableTalent>(row.IdNew1); });
}

void LintPacks(Linter& lint) {
    constexpr int Day = 86400;
    lint.Each<TableGoodsPackage>([&](const TableGoodsPackage& pack) {
        // A pack is tied to its goods by ProductId, not by the goods' key. LintShop checks the
        // other direction, so a pack without goods and goods without a pack both show.
        lint.Ref<TableGoods, &TableGoods::ProductId>(pack.Id);
        lint.Ref<TableGoodsRewardItems>(pack.ItemPackage);
        if (pack.PreId) lint.Ref<TableGoodsPackage>(pack.PreId);
        lint.Name<ActivityGoodsType>(pack.packageType);
        lint.Require(pack.endTime > 0, "needs an end");
        // Asked of packs that repeat: 604800 seconds are 7 days and pass, while 90000 leave a
        // remainder and fail.
        lint.Require(!pack.Loop || (pack.Periodicity > 0 && pack.Periodicity % Day == 0), "must repeat in whole days");
        // StartType decides which column is read and how. An activity's id that is not a number is
        // read as 0 and fails as a missing row; a type without a case here needs nothing more.
        switch (lint.Name<ActivityStartType>(pack.StartType)) {
            case ActivityStartType::Tier:
                lint.Require(pack.Extra.size() == 2, "needs a revive count and a stage");
                break;
            case ActivityStartType::Date: Date(lint, pack.startTime); break;
            case ActivityStartType::Activity: lint.Ref<TableActivity>(IntAt({pack.StartValue}, 0)); break;
            case ActivityStartType::Guide: lint.Name<FuncType>(pack.StartValue); break;
            default: break;
        }
    });
    lint.Each<TableGoodsRewardItems>([&](TableGoodsRewardItems contents) {
        // Each slot is a kind followed by its data.
        std::string_view kind;
        // The visit relies on the order in which the fields are declared. Each string replaces the
        // remembered kind, and a list of numbers is checked with the latest one: "Item" followed
        // by {5, 2} looks for item 5. A string declared between a kind and its data would be taken
        // for the kind.
        contents.VisitFields([&]<class F>(std::string_view, const F& field) {
            if constexpr (std::is_same_v<F, std::string>) kind = field;
            if constexpr (std::is_same_v<F, std::vector<int>>) PackSlot(lint, kind, field);
        });
    });
    lint.Each<TableExchangeCode>([&](auto& code) { PackSlot(lint, code.RewardType1, code.ItemData1); });
}

void LintShop(Linter& lint) {
    lint.Each<TableItem>([&](const TableItem& item) {
        lint.Name<AcquireType>(item.AcquireType);
        // Testing the lowest price covers the whole list. An empty list counts as 0, so an item
        // without a price fails.
        Price(lint, item.Price.empty() ? 0 : std::ranges::min(item.Price));
        lint.Require(item.Value > 0 || item.ItemType == "Revive", "needs a value");
        lint.Require(item.AcquireType == "Video" || item.ItemType != "Damage", "the tutorial pays for this by video");
        lint.Text(item.Desc, item.ItemType == "GoldRain" ? 1 : 2);
    });
    lint.Some<TableItem>("an item to stock", [](auto& item) { return item.StorageAble; });
    lint.Each<TableGoods>([&](const TableGoods& goods) {
        // The kind of goods decides which table ProductId points into, so a wrong kind usually
        // shows as a missing row there.
        if (lint.Name<ShopGoodsType>(goods.ShopGoodsType) == ShopGoodsType::Diamond)
            lint.Ref<TableGoodsDiamond>(goods.ProductId);
        else
            lint.Ref<TableGoodsPackage>(goods.ProductId);
    });
    lint.Each<TableVipRight>([&](const TableVipRight& right) {
        lint.Ref<TableGoods>(right.BelongGoodsId);
        lint.Require(Strings::ParseDouble(right.RightValue).has_value(), "needs a number");
        if (right.RightType == "UnlockItem") lint.Ref<TableItem>(IntAt({right.RightValue}, 0));
        // Goes through Reward instead of a plain Ref so that the talent is also required to be a
        // skill talent. LintTalents checks the reverse, that a talent said to come from a right
        // has one.
        if (right.RightType == "UnlockSkill")
            Reward(lint, "DiamondSkill", IntAt({right.RightValue}, 0), "DiamondSkill");
    });
    lint.Each<TableShopDiamondItem>([&](const TableShopDiamondItem& ware) {
        Price(lint, ware.Price);
        lint.Require(ware.ID > 0 && Among(ware.Type, "Item EquipLevel Pet Food"), "a shop cell cannot show this");
        // What Extra holds depends on the type: for EquipLevel a quality that has a row, for Food
        // a quality that some food has.
        if (ware.Type == "EquipLevel") lint.Ref<TableEquipQuality>(ware.Extra);
        if (ware.Type == "Food") lint.Ref<TableFood, &TableFood::Quality>(ware.Extra);
    });
    lint.Each<TableShopDiamondBox>([&](const TableShopDiamondBox& box) {
        lint.Name<AcquireType>(box.Type);
        lint.Ref<TableShopDiamondBoxReward>(box.ID);
    });
    lint.Each<TableShopDiamondBoxReward>([&](const TableShopDiamondBoxReward& reward) {
        // A BoxId may belong to an egg pack or to a diamond box. Egg packs are looked up without a
        // complaint and come first, so an id found there is held to PetEgg rewards; any other id
        // needs a box and may use the longer list.
        const bool inEggPack = DataCache::GetById<TableShopEgg>(reward.BoxId);
        if (!inEggPack) lint.Ref<TableShopDiamondBox>(reward.BoxId);
        Reward(lint, reward.RewardType, reward.RewardId,
               inEggPack
                   ? "PetEgg"
                   : "ArtifactPoint Item EquipQuality EquipRandom EquipCoin PetEgg FoodQuality ItemRand TalentPoint");
    });
    // Without its reward row, an egg pack's pets are never announced.
    lint.Each<TableShopEgg>([&](const TableShopEgg& pack) {
        lint.Name<AcquireType>(pack.Type);
        lint.Ref<TableShopDiamondBoxReward>(pack.ID);
    });
    lint.Each<TableUpdateVersion>([&](const TableUpdateVersion& version) {
        // The gift is found by its id and then has to name the same version as the row that points
        // to it.
        if (const auto* gift = lint.Ref<TableUpdateCompensation>(version.RewardId))
            lint.Require(gift->Version == version.CurrentVersion, "its gift is for another version");
    });
    lint.Each<TableUpdateCompensation>([&](const TableUpdateCompensation& gift) {
        Date(lint, gift.EndTime);
        Reward(lint, gift.RewardType, gift.RewardId, "Diamond Item EquipCoin Pet PetEgg Food");
    });
}

void LintTasks(Linter& lint) {
    lint.Each<TableDailyTask>([&](const TableDailyTask& task) {
        lint.Text(task.Name);
        // Wrapping the description in a TextKey selects the check that counts arguments: it may
        // use {0} but not {1}.
        lint.Text(TextKey{task.Desc}, 1);
        if (task.RewardType == "Equip") lint.Ref<TableEquipment>(IntAt({task.RewardValue1}, 0));
        if (task.RewardType == "Pet") lint.Ref<TablePet>(IntAt({task.RewardValue1}, 0));
    });
    lint.Neighbours<TableMainTask>("stages must ascend",
                                   [](auto& a, auto& b) { return a.ConditionValue < b.ConditionValue; });
    lint.Each<TableMainTask>([&](const TableMainTask& task) {
        lint.Require(Among(task.ConditionType, "StageStart StageFinish"), "only stages count");
        // A task that opens a function has no reward to look up. Instead some row of TableOpenFunc
        // must unlock that same function at the same stage, so moving one stage means moving the
        // other. The return ends the check of this row.
        if (lint.Name<MainTaskRewardType>(task.TaskRewardType) == MainTaskRewardType::OpenFunc)
            return lint.Some<TableOpenFunc>("this unlock at this stage", [&](auto& unlock) {
                return unlock.FuncType == task.RewardType && IntAt(unlock.ConditionValue, 0) == task.ConditionValue;
            });
        Reward(lint, task.RewardType, IntAt({task.RewardValue1}, 0),
               "Diamond ArtifactPoint Item Equip EquipQuality EquipRandom EquipCoin Pet PetEgg Food FoodQuality "
               "ItemRand TalentPoint");
    });
    // Day 7 has to give a talent and the other days a Diamond or an Item.
    lint.Each<TableNoviceSignIn>(
        [&](auto& day) { Reward(lint, day.Type, day.RewardId, day.Day == 7 ? "DiamondSkill" : "Diamond Item"); });
    lint.Each<TableDailySignIn>(
        [&](auto& day) { Reward(lint, day.Type, day.RewardId, "Diamond Item Equip DiamondSkill Food FoodQuality"); });

    lint.Each<TableWantedRandom>([&](const TableWantedRandom& odds) {
        const float total = odds.WantedChance1 + odds.WantedChance2 + odds.WantedChance3 + odds.WantedChance4 +
                            odds.WantedChance5 + odds.WantedChance6 + odds.WantedChance7;
        // The seven chances are floats and seldom add up to exactly 1, so a small difference is
        // allowed: 0.99995 passes and 0.99 fails.
        lint.Require(std::abs(total - 1) < 1e-4 && odds.WantedDailyNum > 0,
                     "needs tasks, and chances that add up to 1");
    });
    // Takes half the product of the rows in both tables, rounded down. With 12 heroes and 10
    // favour levels that is 60, so the table needs at least 62 rows: counts 0 to 60 and one more.
    // Adding heroes or favour levels can therefore call for more rows.
    const size_t mostHearts = Rows<TableHeroFavor>().size() * Rows<TableFavor>().size() / 2;
    lint.Require(Rows<TableWantedRandom>().size() > mostHearts + 1,
                 "needs a row for every count of hearts, and one more");
    lint.Each<TableWantedQuality>([&](const TableWantedQuality& task) {
        lint.Require(task.HeroNum >= 1 && task.HeroNum <= 3, "takes one to three heroes");
        // The number of entries in WantedGiftNum is itself taken as a food quality, so a list of 3
        // needs a food of quality 3 to exist.
        lint.Ref<TableFood, &TableFood::Quality>(static_cast<int>(task.WantedGiftNum.size()));
    });
    lint.Each<TableWantedDailyRefresh>([&](auto& refresh) { Price(lint, refresh.DiamondConsume); });

    lint.Each<TableSociatyLevel>([&](const TableSociatyLevel& level) { lint.Text(level.Desc, 1); });
}

void LintTutorial(Linter& lint) {
    lint.Each<TableGuide>([&](const TableGuide& step) {
        const auto& values = step.ExtraValue;
        // The count of taps is the second value; one that is missing or unreadable is read as 0
        // and fails.
        if (Among(step.GuideStep, "ClickScene ClickSceneMore"))
            lint.Require(IntAt(values, 1) > 0, "needs a count of taps");
        if (Among(step.GuideStep, "Video ChallengeBoss")) lint.Require(!values.empty(), "needs its value");
        // The first value of a Fairy step is a fairy reward's id. The pointer is null for other
        // steps and for a missing row, so the kind of the gift is tested just where one was found.
        if (const auto* gift =
                step.GuideStep.starts_with("Fairy") ? lint.Ref<TableFairyReward>(IntAt(values, 0)) : nullptr)
            lint.Require(gift->RewardType == "DiamondSkill", "the tutorial's fairies lend talents");
        // The first value is the equipment that drops and the rest are its properties, so the loop
        // starts at 1. A step without further values is accepted.
        if (step.GuideStep == "EquipDrop") {
            lint.Ref<TableEquipment>(IntAt(values, 0));
            for (size_t index = 1; index < values.size(); ++index) lint.Ref<TableEquipProp>(IntAt(values, index));
        }
        if (Among(step.GuideStep, "ChallengeBoss MonsterChest EquipRecieve PetUse MonsterMp"))
            lint.Require(!step.ForceFinishStage.empty(), "might never finish");
        // The size is tested before the second number is read, which has to lie below
        // FloorNumBase. The count includes the step itself, so 1 means that no other step of the
        // guide is forced to start at the same place.
        if (Among(step.GuideStep, "MonsterChest EquipDrop MonsterMp"))
            lint.Require(
                step.ForceStartStage.size() == 2 && step.ForceStartStage[1] < CalcUtil::I().FloorNumBase &&
                    std::ranges::count(Rows<TableGuide>(), step.ForceStartStage, &TableGuide::ForceStartStage) == 1,
                "needs an ordinary floor to itself");
    });
    lint.Each<TableOpenFunc>([&](const TableOpenFunc& unlock) {
        lint.Name<FuncType>(unlock.FuncType);
        lint.Name<ConditionType>(unlock.ConditionType);
        // A condition about the guide names one of its steps, and any other needs a positive
        // number. Text that is not a number is read as 0 and fails.
        if (unlock.ConditionType.starts_with("Guide"))
            lint.Name<GuideType>(First(unlock.ConditionValue));
        else
            lint.Require(IntAt(unlock.ConditionValue, 0) > 0, "needs a number");
        if (unlock.PoporNot) lint.Text(unlock.PopDesc, 0);
    });
    lint.Each<TableEvent>([&](const TableEvent& event) {
        const auto type = RecordType{IntAt(event.EventData, 0)};
        // The first value is the record type, and a Guide record has one value after it where
        // others have two. Require returns the result of the size test, so EventData[1] is read
        // after the size is known to be right.
        if (lint.Require(event.EventData.size() == (type == RecordType::Guide ? 2 : 3), "wrong number of values") &&
            type == RecordType::Guide)
            lint.Name<GuideType>(event.EventData[1]);
    });
    lint.Each<TableGameAchievement>(
        [&](auto& row) { lint.Require(!engine::EnumName(GameAchieveType{row.AchieveType}).empty(), "unknown type"); });
}

template <class T>
void LintCalendar(Linter& lint) {
    // The gap between two starts must hold the first event, its closing time and the lead of the
    // next. With 100 seconds, 20 and 30, the next may start 150 seconds later but not 149.
    // Neighbouring rows are compared, so a row that starts before the one above it has a negative
    // gap and fails as well.
    lint.Neighbours<T>("events must not overlap", [&](const T& a, const T& b) {
        return (Date(lint, b.StartTime) - Date(lint, a.StartTime)).TotalSeconds() >=
               a.Duration + a.CloseDuration + b.PreDuration;
    });
}

void LintEvents(Linter& lint) {
    LintCalendar<TableActivity>(lint);
    lint.Each<TableActivity>([&](const TableActivity& fair) {
        lint.Require(fair.ActivityType == "LuckyBag", "unknown kind");
        const auto& settings = DataCache::GetAllById<TableLuckyBagMonster>(fair.ActivityId);
        // The order of the two rows matters as well as their number. The size is tested first,
        // which keeps the two indexed reads within the list.
        lint.Require(settings.size() == 2 && settings[0]->SubType == "LuckyBag" && settings[1]->SubType == "Boss" &&
                         settings[1]->DailyLimit > 0,
                     "needs a LuckyBag row, then a Boss row with a limit");
        std::vector<int> stops;
        for (const auto* prize : DataCache::GetAllById<TableLuckyBugReward>(fair.ActivityId))
            stops.push_back(prize->Progress);
        // The stops are compared in the order in which the rows are returned, so seven prizes with
        // the right values in the wrong order fail, and so do two with the same Progress.
        lint.Require(stops.size() == 7 && Ascends(stops), "needs seven ascending prizes");
    });
    lint.Each<TableLuckyBagMonster>([&](const TableLuckyBagMonster& settings) {
        lint.Ref<TableMonster>(settings.DoorId);
        // Activity themes are allowed to have no monsters in LintTower, so this is asked again for
        // a theme that a lucky bag uses.
        if (const auto* theme = lint.Ref<TableTheme>(settings.ThemeId))
            lint.Require(!theme->Monsters.empty(), "its theme has no monster");
    });
    lint.Each<TableLuckyBugReward>([&](auto& prize) {
        Reward(lint, prize.RewardType, prize.RewardId,
               "Diamond Item Equip EquipLevel EquipQuality Pet PetEgg HeadPortrait");
    });

    lint.Each<TableWorldActivity>([&](const TableWorldActivity& event) {
        // Each link is followed if the one before it was found: event to theme, theme to boss,
        // boss to its two skills. A break is thus complained of once, where it occurs.
        const auto* theme = lint.Ref<TableTheme>(event.ThemeId);
        if (const auto* boss = theme ? lint.Ref<TableBoss>(theme->BossId) : nullptr)
            lint.Refs<TableBossSkill>({boss->Skill_1, boss->Skill_2});
    });
    lint.Each<TableWorldBossReward>([&](const TableWorldBossReward& prize) {
        lint.Ref<TableWorldActivity>(prize.ActivityId);
        lint.Require(prize.RewardIndex >= 1 && prize.RewardIndex <= 8, "there are eight places");
        // One number is both the id and the count, which only a currency can bear.
        for (const auto& kind : {prize.RewardType1, prize.RewardType2})
            Reward(lint, kind, 0, "Diamond EquipCoin PetEgg");
    });
}

}  // namespace

// The rule sets share nothing but the Linter, and each names its own subject before it checks
// anything. A new set has to take a Linter& and return nothing like the others, and does not run
// until it is added to this list.
void LintTables(Linter& lint) {
    for (auto rules : {LintShapes, LintFixedNames, LintHeroes, LintTower, LintArtifacts, LintEquipment, LintTalents,
                       LintPacks, LintShop, LintTasks, LintTutorial, LintEvents})
        rules(lint);
}

}  // namespace playtest
