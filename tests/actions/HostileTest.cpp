/*
 * Throws a long random mix of requests at the actions and checks rules that must hold whatever the
 * arguments are. Small generators draw ids, numbers and lists, Requests wraps the actions that use
 * them, and the main test picks one request at a time. Around each pick it compares the purse, so
 * that a refusal costs nothing and no balance drops below zero. At intervals it saves, logs in
 * again and compares what the model rebuilt with what it held before. Once watches the one-time
 * rewards for a second payment during the whole run.
 */
#include <fmt/format.h>

#include <map>

#include "ActionFixture.h"
#include "engine/base/Random.h"
#include "model/artifacts/CalcArtifactAll.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcMp.h"
#include "model/characters/CalcPlayer.h"
#include "model/equip/CalcEquipAll.h"
#include "model/features/activity/ICalcActivityData.h"
#include "model/features/fairy/CalcFairy.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "model/features/talents/CalcTalent.h"
#include "tables/Tables.h"

namespace {

// Calls every action with arguments that are right about as often as they are absurd.
class Hostile : public ActionFixture {
protected:
    using Request = std::function<void()>;

    // Returns a copy, and needs a list with at least one element. The upper bound of Range is
    // taken as exclusive, so the size itself is not a possible index.
    template <class List>
    auto OneOf(const List& list) {
        return std::begin(list)[random.Range(0, static_cast<int>(std::size(list)))];
    }
    bool Coin() { return random.Unit() < 0.5; }
    // 1 fills three of the fifteen places, so a fifth of the draws are a plausible amount or
    // level. The two extremes make sums and products overflow where an action does not check
    // first.
    int Number() {
        return OneOf(std::array{0, 1, 1, 1, 2, 3, 5, 10, 100, 999, 100'000, -1, -50, INT32_MAX, INT32_MIN});
    }
    // NaN compares false with every number, so a guard written as "less than zero" lets it
    // through, while infinity passes any lower bound.
    double Amount() { return Coin() ? Number() : OneOf(std::array{0.5, 1.5, 1e300, -1e300, HUGE_VAL, std::nan("")}); }
    // Gives zero to three values, drawn independently, so empty lists and repeated entries both
    // occur.
    std::vector<int> Several(auto draw) {
        std::vector<int> values(random.Range(0, 4));
        std::ranges::generate(values, draw);
        return values;
    }

    template <class Row>
    int Id() {
        // A quarter of the draws ignore the table and take Number, as does each draw from an empty
        // table, where there is no row to index. The others use the key of a real row.
        const auto& rows = DataCache::GetTable<Row>();
        return rows.empty() || random.Unit() < 0.25 ? Number()
                                                    : rows[random.Range(0, static_cast<int>(rows.size()))].Key();
    }
    // Counts back from Equip.Identity by 0 to 11: with Identity at 40 the draw lies between 29 and
    // 40.
    int Piece() { return Coin() ? Number() : Model().Equip.Identity - random.Range(0, 12); }
    // HasActivity is asked first because the current activity is dereferenced right after it.
    int Activity() { return Coin() && Model().HasActivity() ? Model().GetCurrentActivity()->activityId : Number(); }
    int Monster() { return Coin() ? Number() : OneOf(Model().Stage.GetCurrentFloor()->monsters).identity; }
    int Product() { return Coin() ? Id<TableGoodsPackage>() : Id<TableGoodsDiamond>(); }

    // Every one-time reward comes with a gain notice, so a second notice for the same claim is a second payment.
    template <class... Args>
    void Once(std::string_view reward, void (*claim)(Args...), std::type_identity_t<Args>... args) {
        // An unchanged messageId means that the claim was refused or ignored, and such a claim may
        // be repeated freely. type_identity_t leaves the argument types to the signature of claim,
        // so the values passed in are converted to fit it.
        const int notices = Saved<CompMessage>().messageId;
        claim(args...);
        if (Saved<CompMessage>().messageId == notices) return;
        std::string key(reward);
        ((key += fmt::format(" {}", args)), ...);
        // The key joins the reward and its arguments, such as "main task 12"; a claim without
        // arguments can therefore pay once in the whole run. paid outlives the logins, so a claim
        // that the save forgets is caught too.
        EXPECT_TRUE(paid.insert(key).second) << key << " was paid twice";
    }

    std::vector<Request> Requests() {
        using A = ActionUtil;
        // Arguments are drawn each time a request runs, not when the list is built, so they follow
        // the current floor, activity and equipment. The lambdas refer to the fixture and must not
        // outlive it.
        return {
            [&] { A::PlayerTap({}); },
            [&] { A::KillMonster(Monster(), {}, static_cast<SuitSkillType>(Number())); },
            [&] { A::CompleteFloor(Coin() ? Number() : Model().Stage.currentFloorFlag, Coin()); },
            [&] { A::HandleOfflineTime(Amount(), Coin()); },
            [&] { A::RecieveIdleCash(Coin()); },
            [&] { A::DoHeroUpgrade(Number(), Number(), false); },
            [&] { A::DoFriendUnlock(Id<TableHero>(), Number()); },
            [&] { A::DoFriendUpgrade(Id<TableHero>(), Number()); },
            [&] { A::DoFriendEvolve(Id<TableHero>()); },
            [&] { A::DoFriendReborn(Id<TableHero>()); },
            [&] { A::RecordHeroRebornState(Id<TableHero>()); },
            [&] { A::DoSkillUnlock(Id<TablePassiveSkill>(), Id<TableHero>()); },
            [&] { A::DoSkillUnlock(Id<TableActiveSkill>(), Model().Player.intId); },
            [&] { A::DoSkillUpgrade(Id<TableActiveSkill>(), Number()); },
            [&] { A::UseSkill(Id<TableActiveSkill>()); },
            [&] { A::UseItem(Id<TableItem>()); },
            [&] { A::RecieveFairyReward(static_cast<FairyRecieveType>(random.Range(0, 4)), Coin() ? Number() : 0); },
            [&] { A::OnWatchVideoSucceed("DiamondSkill"); },
            [&] { A::ChallengeWorldBoss(Number(), Number()); },
            [&] {
                // The remainder keeps the diamonds between -99 and 99: 999 becomes 99, and -50
                // stays as it is.
                A::GetChallengeBossReward({Number(), Coin(), Amount(), Number() % 100}, Coin());
            },
            [&] { Once("world milestone", A::GetWorldReward, Id<TableWorldActivity>(), Number()); },
            [&] { A::ArtifactUpgrade(Id<TableArtifact>(), Amount()); },
            [&] { A::ArtifactRecover(Id<TableArtifact>()); },
            [&] { A::ArtifactReOpen(Id<TableArtifact>()); },
            [&] { A::ArtifactChangeAddLv(Number()); },
            [&] { A::RecieveMapEquip(Piece()); },
            [&] {
                A::ReceiveMultipleMapBag({{Piece(), Number()}, {Piece(), Number()}});
            },
            [&] { A::EquipPutOn(Piece()); },
            [&] { A::EquipLookLook(Piece()); },
            [&] { A::EquipSwitchLock(Piece()); },
            [&] { A::EquipDelete(Piece(), Several([&] { return random.Range(0, 6); })); },
            [&] { A::EquipRandProp(Piece(), Number()); },
            [&] { A::ClearSuitTips(Coin()); },
            [&] {
                A::ApplyTalent({{Id<TableTalent>(), Number()}});
            },
            [&] {
                A::ApplyTalent({{71001, 1}, {Id<TableTalent>(), 1}});
            },
            [&] { A::UnlockSpecialTalent(Id<TableTalent>()); },
            [&] { A::TalentOnOrOff(Id<TableTalent>()); },
            [&] { A::LookDiamondSkill(Id<TableTalent>()); },
            [&] { A::DiamondSkillUnlock(Id<TableTalent>()); },
            [&] { A::DiamondSkillUpgrade(Id<TableTalent>()); },
            [&] { A::BuyDiamondShopItem(Number()); },
            [&] { A::BuyShopEgg(Id<TableShopEgg>()); },
            [&] { A::BuyDiamondBox(Id<TableShopDiamondBox>()); },
            [&] { A::BuySuitPack(Several([&] { return Id<TableEquipment>(); })); },
            [&] { A::BuyGoodsResult(random.Unit() < 0.1, Product(), ""); },
            [&] { A::PetSetToFight(Id<TablePet>()); },
            [&] { A::UseFood(Id<TableHero>(), Id<TableFood>()); },
            [&] { A::RecieveDailyTaskReward(Id<TableDailyTask>()); },
            [&] { Once("main task", A::RecieveMainTaskReward, Id<TableMainTask>()); },
            [&] { Once("activity milestone", A::RecieveActivityReward, Activity(), Number()); },
            [&] { A::LookActivity(Activity()); },
            [&] { A::StartWanted(Number(), Several([&] { return Id<TableHero>(); })); },
            [&] { A::RecieveWanted(Number()); },
            [&] { A::ChangePlayerName(Coin() ? "" : "\"\\\n\xff"); },
            [&] { A::ChangeHeadPortrait(Id<TableHeadPortrait>()); },
            [&] { Once("portrait", A::AddHeadPortrait, Id<TableHeadPortrait>()); },
            [&] { A::ClearHeadPortraitTips(Id<TableHeadPortrait>()); },
            [&] { A::CreateUnion(Number(), "", "", Number(), Number()); },
            [&] { A::VolumeChange(Coin(), Coin()); },
            [&] { Once("code", A::ReceiveExchangeCode, Id<TableExchangeCode>()); },
            [&] { Once("update gift", A::ReceiveVersionUpdateCompensate, Coin() ? "" : "1.0.0"); },
            [&] { Once("sign-in gift", A::GetLoginGPReward); },
            [&] { Once("rating gift", A::LikeGame); },
            A::ChallengeBoss,
            A::DoChangeAddLevel,
            A::SwitchAutoLevelUp,
            A::SwitchLevelToTenPower,
            A::ShowAllHero,
            A::OpenHandbook,
            A::ArtifactUnlock,
            A::ResetTalent,
            A::FreshDiamondShopItem,
            A::RecievePetEgg,
            A::SignIn,
            A::FreshWantedList,
            A::ResetStageRecord,
        };
    }

    static auto Purse() {
        // The tuples are compared exactly, so even the smallest change that a double can show
        // counts as a charge.
        return std::tuple(Gold().ToDouble(), Relics().ToDouble(), Diamonds(), Saved<CompEquip>().EquipCoin,
                          Model().GetNowTalentPoint());
    }

    // What the model believes that the player owns.
    static std::string Possessions() {
        auto& model = Model();
        std::string text =
            fmt::format("level {} pets {} points {} scrap {} favour {}", model.Player.currentLevel, model.AllPetLevel(),
                        model.GetNowTalentPoint(), model.CurrentEquipCoin(), model.GetTotalFavor());
        for (const CalcHero& hero : model.Heros.Heros)
            text += fmt::format(" h{}/{}/{}", hero.currentLevel, hero.rebornLevel, hero.NextSkillId());
        for (const CalcArtifact& artifact : model.Artifacts.Artifacts)
            text += " a" + artifact.currentLevel.MinifyFormat(6);
        for (const auto& row : DataCache::GetTable<TableTalent>())
            text += fmt::format(" t{}", model.GetTalentLv(row.ID));
        // The set sorts the pieces by their text, so a bag that comes back from the save in
        // another order still compares equal.
        std::set<std::string> pieces;
        // The third field is always false here, which keeps that flag out of the comparison.
        for (const CalcEquip* piece : model.GetBagEquipList())
            pieces.insert(engine::ToJson(EquipInfo{piece->dressed, piece->locked, false, piece->identityId,
                                                   piece->cfgId, piece->level, piece->GetExtraPropIdList()}));
        for (const auto& piece : pieces) text += piece;
        return text;
    }

    // What follows from those possessions: kept current change by change during play, worked out afresh by a login.
    static std::map<std::string, BigNumber> Strength() {
        auto& model = Model();
        std::map<std::string, BigNumber> numbers{{"tap", model.CurrentPlayerDamage()},
                                                 {"party", model.CurrentHeroTotalDps()},
                                                 {"pet", model.UsingPetDamage()},
                                                 {"mana recovery", model.Mp.mpRecover},
                                                 {"revive reward", model.CurrentReviveReward()},
                                                 {"speed", model.WorldSpeed()},
                                                 {"automatic levels", model.AutoLevelUpOpened() ? 1 : 0}};
        for (const auto& type : engine::EnumEntries<BonusType>()) {
            // None is left out, so the map has an entry for each real bonus under its enum name,
            // and a mismatch can be reported by that name.
            if (type.value == BonusType::None) continue;
            numbers[std::string(engine::EnumName(type.value))] = model.GetStatBonus(type.value);
        }
        for (const CalcActiveSkill* skill : model.Skills.GetSkillList()) {
            numbers[fmt::format("value of {}", skill->skillId)] = skill->skillValue;
            numbers[fmt::format("mana for {}", skill->skillId)] = skill->mpCost;
            numbers[fmt::format("length of {}", skill->skillId)] = skill->activeTime;
        }
        for (const CalcHero& hero : model.Heros.Heros)
            numbers[fmt::format("price of {}", hero.intId)] = hero.nextLevelCost;
        return numbers;
    }

    // Time passes, and the purse is sometimes full and sometimes empty.
    void ChangeCircumstances() {
        // Two of the five choices let no time pass, and one sets the clock back an hour.
        Away(OneOf(std::array{0, 0, 60, 4 * 3600, -3600}));
        Play(1);
        Model().Fairy.RandFairyData();
        for (CashType type : {CashType::Gold, CashType::ArtifactPoint, CashType::Diamond}) {
            // Emptying and filling are separate coin tosses, so each purse is left alone, emptied,
            // topped up, or emptied and then filled, a quarter of the time each.
            if (Coin()) Saved<CompCash>().ResetCash(type);
            if (Coin())
                Give(type, BigNumber(1, random.Range(0, type == CashType::Gold      ? 150
                                                        : type == CashType::Diamond ? 4
                                                                                    : 12)));
        }
        // Revives happen here and not among the requests. With 1000 calls in the long run, a
        // chance of 0.02 gives about 20 of them.
        if (random.Unit() < 0.02) ActionUtil::DoHeroRevive();
        ActionCommonFunc::GainReward(RewardType::TalentPoint, 0, 1, false);
        ActionCommonFunc::GainReward(RewardType::ActivityCoin, 0, 50, false);
        // Drops the recorded windows, which would otherwise pile up over the whole run.
        ui.shown.clear();
    }

    // The fixed seed makes a failure repeatable. C++ leaves the order in which call arguments are
    // evaluated open, so another compiler may play a different sequence from the same seed.
    engine::Random random{5};
    std::set<std::string> paid;
};

}  // namespace

TEST_F(Hostile, AHundredThousandActionsNeverChargeForARefusalOrPartTheModelFromTheSave) {
    LoginVeteran(200);
    const std::vector<Request> requests = Requests();

    // Nested actions answer too, so a request counts as refused only when nothing but failures came back.
    int failures = 0, successes = 0, refusals = 0;
    using E = UserEvent;
    for (auto event : {E::HeroUpgrade,
                       E::FriendUnlock,
                       E::FriendUpgrade,
                       E::FriendEvolve,
                       E::FriendReborn,
                       E::SkillUnlock,
                       E::SkillUpgrade,
                       E::UseSkill,
                       E::UseItem,
                       E::FairyReward,
                       E::ArtifactUnlock,
                       E::ArtifactUpgrade,
                       E::ArtifactRecover,
                       E::ArtifactReOpen,
                       E::EquipRandProp,
                       E::ApplyTalent,
                       E::UnlockSpecialTalent,
                       E::ResetTalent,
                       E::DiamondSkillUnlock,
                       E::DiamondSkillUpgrade,
                       E::DiamondShopBuyItem,
                       E::FreshDiamondShop,
                       E::ShopEgg,
                       E::ShopBox,
                       E::BuySuitPack,
                       E::PayBack,
                       E::FreshWanted,
                       E::RecieveWanted,
                       E::SignIn,
                       E::LikeGame,
                       E::DailyTaskReward,
                       E::MainTaskReward,
                       E::RecieveExchangeCode,
                       E::ReceivedVersionUpdateCompensate}) {
        BEventMgr::I().addEvent(event, this, [&](const std::any& answer) {
            // The conditional yields one of the two counters itself, not its value, so the
            // increment lands in the test's local variable.
            ++(ActionUtil::NetObjToClient<ActionMessageBase>(answer)->Succeed() ? successes : failures);
        });
    }

    for (int i = 1; i <= 100'000; ++i) {
        // Each 2000th action is also a 100th, so circumstances change just before the save is
        // compared. That makes 50 comparisons in the run.
        if (i % 100 == 0) ChangeCircumstances();
        if (i % 2000 == 0) {
            // A running skill keeps the strength it was cast with, so all of them run out first.
            Away(24 * 3600);
            Play(2);
            // Both snapshots are taken before the save and the login, as the login rebuilds the
            // model that they read.
            const std::string possessions = Possessions();
            const auto strength = Strength();
            Player().ForceSave();
            Login();
            // Possessions come first and stop the test when they differ, since every strength
            // derived from them would then be off as well. The strengths use EXPECT, so all the
            // wrong ones are listed together.
            ASSERT_EQ(Possessions(), possessions) << "after action " << i;
            for (const auto& [name, number] : Strength()) {
                EXPECT_TRUE(number == strength.at(name)) << name << " was " << strength.at(name).ToString()
                                                         << " and is " << number.ToString() << " after action " << i;
            }
        }
        // Delivers events still waiting from the changes or the login above before the counters
        // are cleared. Otherwise a late answer would be counted for the next request.
        BEventMgr::I().Update();
        failures = successes = 0;

        const auto purse = Purse();
        const int request = random.Range(0, static_cast<int>(requests.size()));
        requests[request]();
        BEventMgr::I().Update();
        // One failure beside one success is no refusal, because a nested action may rightly have
        // paid or charged. A request without any listed answer is not judged here either.
        if (failures > 0 && successes == 0) {
            ++refusals;
            ASSERT_EQ(Purse(), purse) << "request " << request << ", action " << i;
        }
        // Runs after every request, refused or not. A NaN balance of diamonds fails too, since NaN
        // >= 0 is false.
        ASSERT_TRUE(Gold() >= 0 && Relics() >= 0 && Diamonds() >= 0 && Model().CurrentEquipCoin() >= 0 &&
                    Model().GetNowTalentPoint() >= 0)
            << "request " << request << ", action " << i;
    }
    // Shows that the checks above had something to work on: more than a tenth of the requests were
    // refused, over 50 different claims paid, and artifacts were really gained.
    EXPECT_GT(refusals, 10'000);
    EXPECT_GT(paid.size(), 50u);
    EXPECT_GT(Model().OwnArtifactCount(), 5);
}

TEST_F(Hostile, WithNobodyLoggedInEveryActionIsIgnored) {
    LoginVeteran();
    Player().LogoutUser();
    ActionUtil::DoHeroRevive();
    ActionUtil::BuyGoodsResult(true, 1001, "");
    // Reads through Stored, as no user is logged in at this point. Neither the revive nor the
    // purchase reported with true may have left a trace in the save.
    EXPECT_EQ(Stored<CompStage>().ReviveNum, 0);
    EXPECT_FALSE(Stored<CompShop>().Bought);
}
