// The figures, effects, scenes and sounds that the tables and the code name. A missing animation or event does not
// merely look wrong: the battle waits for it for ever.
#include "config/CalcUtil.h"
#include "config/ResUtil.h"
#include "tools/playtest/lint/Linter.h"

namespace playtest {

namespace {

// These lists hold what a skeleton must have, parted by spaces: a bare word is an animation,
// "atk1:damage" an event within an animation, and a word after # a box. The player's list names
// its attacks, while those of companions are checked by LintAttack, since they depend on the
// bullet.
constexpr std::string_view Player = "run_up idle_up run_down idle_down atk1 atk2 atk3 atk4 atk5 skill2 hurt dead";
constexpr std::string_view Companion = "idle run hurt dead action";
constexpr std::string_view Enemy = "idle run hurt dead #hurt";
constexpr std::string_view Door = "idle hurt open open0 #hurt";

// Keyed by the skill type of a suit's skill, with what the owner's figure needs to perform it.
// ExtraBuff, for one, needs a buff event in skill1, the animations skill1_idle and skill1_run, and
// a bullet event in skill1_atk1. A type that isn't listed here goes unchecked.
const std::map<std::string_view, std::string_view> SuitSkills = {
    {"SuperArrow", "skill1:damage"},
    {"Gress", "skill1:buff"},
    {"BulkUp", "skill1 atk1:damage atk2:damage atk3:damage atk4:damage"},
    {"JumpUp", "skill1"},
    {"ExtraBuff", "skill1:buff skill1_idle skill1_run skill1_atk1:bullet"},
    {"Monk", "skill1:damage"},
    {"FireGun", "atk1:bullet"},
    {"DarkMaster", "atk1:bullet skill1:bullet skill2:bullet"},
};

// Paths with their needs, written out here and checked by LintArt once the tables are done. The
// artifact furnace appears in both places: here for its fixed part, and in LintArt for the action
// of each artifact's quality.
constexpr std::pair<std::string_view, std::string_view> Effects[] = {
    {"animate/artifact_recover/lu2", "$icon_artifact_2"},
    {"animate/box1/box1", "open"},
    {"animate/egg/egg", "animation"},
    {"animate/buff/boom/boom", "boom boom_hurt"},
    {"animate/buff/lighting/lighting", "lighting"},
    {"animate/buff/meteor/meteor", "drop drop_out #range"},
    {"animate/buff/poison/poison", "poison"},
    {"animate/clearance/lose/lose", "animation"},
    {"animate/clearance/win/win", "animation"},
    {"animate/click/click", "click click2"},
    {"animate/click/jian", "animation"},
    {"animate/daoguang/daoguang", "atk1 atk2 atk3 atk4 atk5"},
    {"animate/favor/skeleton", "animation"},
    {"animate/gift/gift", "fly fly_out"},
    {"animate/guide/finger", "click"},
    {"animate/hero_skill/buff", "green yellow red"},
    {"animate/hero_skill/hero2_laolong", "animation"},
    {"animate/hero_skill/hero2_qiu", "animation animation2"},
    {"animate/hero_skill/hero2_skill1", "animation animation2"},
    {"animate/hero_skill/hero3_skill", "caodi caodi_idle kaihua kaihua_idle"},
    {"animate/hero_skill/hero8_1", "animation"},
    {"animate/hero_skill/hero8_2", "animation"},
    {"animate/hero_skill/hero_skill", "animation"},
    {"animate/hero_skill/over", "over"},
    {"animate/hero_skill/skill", "animation:damage"},
    {"animate/loading/loading", "animation"},
    {"animate/main_tab/tubiao", "icon1 icon2 icon3 icon4 icon5 icon6"},
    {"animate/smelter/lu", "open idle_open close idle_close"},
    {"animate/smelter/papaw", "animation"},
    {"animate/special/boss_effect/boss_effect", "boss_effect"},
    {"animate/special/chuansongmen_2/chuansongmen_2", "open0"},
    {"animate/special/coin/coin", "run @coin"},
    {"animate/special/come/come", "come"},
    {"animate/special/fire/fire", "fire"},
    {"animate/special/floor_chest/floor_chest", "animation"},
    {"animate/special/frozen/frozen", "big small"},
    {"animate/special/gantanhao/gantanhao", "animation"},
    {"animate/special/herodps/herodps", "herodps"},
    {"animate/special/mana/mana", "mana"},
    {"animate/special/pet_init/pet_start", "animation"},
    {"animate/special/reborn/reborn", "reborn1 reborn2 reborn3"},
    {"animate/special/runaway/runaway", "runaway"},
    {"animate/special/time_speed/together1", "animation"},
    {"animate/special/wing/wing", "wing1 wing2"},
    {"animate/transitions/guochang", "animation"},
    {"worldevent/310001/boss_bg", "animation animation1"},
};

// A fighter with a bullet shoots it from `muzzle`; any other strikes.
void LintAttack(Linter& lint, std::string_view figure, std::string_view bullet, std::string_view muzzle) {
    // With the muzzle "dandao", a shooter needs "atk1:bullet @dandao"; without a bullet the need
    // is just "atk1:damage". The bullet's own picture is checked only when there is one.
    lint.Skeleton(figure, bullet.empty() ? "atk1:damage" : Format("atk1:bullet @{0}", muzzle));
    if (!bullet.empty()) lint.Picture(bullet);
}

// The damage box is tried only between a skill's start and end. At twenty times the speed 0.35 s of animation pass
// in about one frame; a shorter stretch can fall between two frames, and the blow would hit nothing.
void LintStrikingTime(Linter& lint, std::string_view figure, std::string_view action) {
    // At twenty times the speed, 0.35 s shrinks to 0.0175 s, a little more than one frame at 60
    // frames a second.
    constexpr float shortest = 0.35f;
    const auto* skeleton = engine::FindSkeleton(figure);
    const auto* animation = skeleton ? skeleton->FindAnimation(action) : nullptr;
    // A missing skeleton or animation is passed over here, because the caller has already asked
    // for both through Skeleton.
    if (!animation) return;
    // Gives the time of the first event with that name, or nothing if the animation has none.
    const auto at = [&](std::string_view event) {
        const auto found = std::ranges::find(animation->events, event, &engine::SkeletonData::Event::name);
        return found == animation->events.end() ? std::optional<float>() : found->time;
    };
    const auto start = at("start"), end = at("end");
    // Measured only when both events exist. The small allowance keeps a stretch of exactly 0.35 s
    // from failing through float rounding, as in 0.85 - 0.5. An end that comes before its start
    // gives a negative length and fails as well.
    if (start && end)
        lint.Require(*end - *start >= shortest - 1e-4f,
                     Format("{0} strikes for only {1:F2} s in {2}", figure, *end - *start, action));
}

void LintParty(Linter& lint) {
    lint.Each<TableHero>([&](const TableHero& hero) {
        // The player leaves here: the attack effect and the bullet are checked for companions
        // only.
        if (hero.HeroType == "Player") return lint.Skeleton(hero.HeroSpine, Player);
        lint.Skeleton(hero.HeroSpine, Companion);
        lint.Skeleton(hero.AtkEffect, "animation");
        LintAttack(lint, hero.HeroSpine, hero.BulletRes, "dandao");
    });
    lint.Each<TableActiveSkill>([&](const TableActiveSkill& skill) {
        const auto* hero = lint.Ref<TableHero>(skill.Owner);
        if (!hero) return;
        // A skill that isn't instant must mark its start and end in its own animation and have its
        // damage box: action "skill1" with box "hit" gives "skill1:start skill1:end #hit". An
        // instant one needs just the animation, so its striking time isn't measured either.
        lint.Skeleton(hero->HeroSpine,
                      Format(skill.Instant ? "{0}" : "{0}:start {0}:end #{1}", skill.SkillAction, skill.DamageBox));
        if (!skill.Instant) LintStrikingTime(lint, hero->HeroSpine, skill.SkillAction);
    });
    lint.Each<TableSuit>([&](const TableSuit& suit) {
        // Only suits whose bonus is a special skill matter here. The first active value is then
        // the ID of the suit skill, so an empty list has to be turned away before it is read.
        if (suit.BonusType != "SpecialSkill" || suit.ActiveValue.empty()) return;
        const auto* hero = lint.Ref<TableHero>(suit.BelongId);
        const auto* skill = lint.Ref<TableSuitSkill>(static_cast<int>(suit.ActiveValue[0]));
        // Asking first matters, because at() throws for a type that the map lacks.
        if (hero && skill && SuitSkills.contains(skill->SkillType))
            lint.Skeleton(hero->HeroSpine, SuitSkills.at(skill->SkillType));
    });
    lint.Each<TablePet>([&](const TablePet& pet) {
        lint.Skeleton(pet.SpineRes, "idle run");
        lint.Skeleton(pet.AtkEffect, "atk1");
        // Pets go through the same attack check as companions, but shoot from "coin".
        LintAttack(lint, pet.SpineRes, pet.BulletRes, "coin");
    });
}

// Checks one skill of a boss together with the two plain attacks that go with it, so a boss
// without skills isn't asked for atk1 and atk2.
void LintWorldBossSkill(Linter& lint, const TableBoss& boss, int skillId) {
    const auto* skill = lint.Ref<TableBossSkill>(skillId);
    if (!skill) return;
    lint.Skeleton(boss.Res, "atk1:damage atk2:damage " + skill->SkillAction);
    if (skill->Type == "ControlDamage") lint.Skeleton(skill->AtkEffect, "skill2");

    const auto* figure = engine::FindSkeleton(boss.Res);
    // The number of damage events must match the table exactly: with a DamageCount of 3, both two
    // and four events fail. If the animation is missing there is nothing to count, and the
    // Skeleton call above has already asked for it.
    if (const auto* action = figure ? figure->FindAnimation(skill->SkillAction) : nullptr)
        lint.Require(
            std::ranges::count(action->events, "damage", &engine::SkeletonData::Event::name) == skill->DamageCount,
            Format("{0} must strike {1} times in {2}", boss.Res, skill->DamageCount, skill->SkillAction));
}

void LintTower(Linter& lint) {
    lint.Each<TableMonster>([&](const TableMonster& monster) {
        // A monster counts as a door if it is the one that skips stages or if a lucky bag row
        // names it as its DoorId. Doors need open and open0, but neither run nor dead.
        const bool isDoor = monster.ID == CalcUtil::I().SkipStageMonster ||
                            DataCache::GetById<TableLuckyBagMonster, &TableLuckyBagMonster::DoorId>(monster.ID);
        lint.Skeleton(monster.Res, isDoor ? Door : Enemy);
    });
    lint.Each<TableBoss>([&](const TableBoss& boss) {
        // A boss needs all that a common enemy does, and "crazy" besides.
        lint.Skeleton(boss.Res, Format("{0} crazy", Enemy));
        // Zero means the boss has no skill in that place, so it must not be looked up.
        for (int skill : {boss.Skill_1, boss.Skill_2})
            if (skill) LintWorldBossSkill(lint, boss, skill);
    });
    lint.Each<TableTheme>([&](const TableTheme& theme) {
        // Each theme needs all nine pictures in its own folder: the scene "crypt" would need
        // game/crypt/floor, game/crypt/stair_1 and so on.
        for (const auto& name :
             Strings::Split("floor stair_1 stair_2 layer_boss layer_1 layer_2 layer_3 layer_4 layer_5", ' '))
            lint.Picture(Format("game/{0}/{1}", theme.Scene, name));
    });
}

}  // namespace

void LintArt(Linter& lint) {
    LintParty(lint);
    LintTower(lint);
    lint.Each<TableArtifact>([&](const TableArtifact& artifact) {
        // Keeps only what follows the last slash, so "a/b/c" becomes "artifact_icon/c". Without a
        // slash, rfind gives npos, adding 1 wraps it to 0, and the whole name is kept.
        lint.Picture("artifact_icon/" + artifact.Icon.substr(artifact.Icon.rfind('/') + 1));
        // The quality picks the animation: an artifact of quality 3 needs "3" with a result event
        // here, and "action3" in the furnace below.
        lint.Skeleton("animate/wakeup/wakeup", Format("{0}:result", artifact.Quality));
        lint.Skeleton("animate/artifact_recover/lu2", Format("action{0}", artifact.Quality));
    });
    lint.Each<TableItem>([&](const TableItem& item) {
        // An item may do without a skeleton, whereas the diamond boxes below are checked without
        // exception.
        if (!item.Spine.empty()) lint.Skeleton(item.Spine, "animation");
    });
    lint.Each<TableShopDiamondBox>([&](const TableShopDiamondBox& box) { lint.Skeleton(box.Spine, "animation"); });
    lint.Each<TableMusic>([&](const TableMusic& music) { lint.Sound(music.ResPath); });

    // Set before the checks that follow, which belong to no table row.
    lint.Examine("fixed resources");
    lint.Fields(ResUtil::I());
    for (const auto& [path, needs] : Effects) lint.Skeleton(path, needs);
    for (const char* name : {"spine_shade", "hp_bg", "hp_bar", "hp_effect", "color", "coin"})
        lint.Picture(Format("game/common/{0}", name));
}

}  // namespace playtest
