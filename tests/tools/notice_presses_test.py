"""Plays every kind of notice closed by a tap or by its own button, going by itself under a tap that came too late, or
ending with its animation a few frames after a tap or under a hammering, over the main window, the shop's Market or
its boxes, or the guild's window, and then one more press after each of several delays: at the spot of that first
tap, or on another button. A notice takes one closing tap, whichever way it goes: the tap that closes it, or, as it
goes by itself, the first tap on any of it, its shade as much as its card. That tap reaches nothing beneath; the
second touch at its spot does nothing while the notice goes and for a moment after, and is the player's own once that
moment has passed. A stage's verdict, which plays beneath the main window, takes no press at all. The other button
works however soon it is pressed; where a reveal hands over to the notice of what it gave, that notice is what lies
beneath.

Then every notice that goes by itself is tapped at every tenth of a second of its life, from its first frame until it
has gone, on its hint, its shade and its card, each over a button, as a click whose press and release come in one
frame and as a touch held for a few frames: nothing beneath is pressed, the notice has gone within the time that a
tap which closes it takes, whichever way it was going, and a press elsewhere 0.3 s later reaches what it lands on.
Each case is one script, and the scripts play side by side.

usage: notice_presses_test.py PLAYTEST [FOLDER]   (FOLDER keeps the scripts and their pictures)
"""
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

PLAYTEST = sys.argv[1]
KEEP = Path(sys.argv[2]) if len(sys.argv) > 2 else None

DELAYS = (0.05, 0.15, 0.3, 0.5, 1.0, 1.5)

# A first revive, from a tower of a hundred stages.
REVIVE = """flag CloseGuide
restart
gm SkipStage 99
wait 2
click MainUI/tabs/role
wait 0.5
click MainUI/bottom/role_node/hero_node/revive/btn_revive
click HeroRebornPop/btn_revive
click HeroRebornConfirmPop/btn_reborn
"""

# Two tabs of the main window, beneath every notice: the hero's and the equipment's. Over the shop: its Market tab
# and its close button.
# Each with what shows that it took the press, and that it did not.
TABS = {"spot": "187 1279", "other": "312 1279",
        "spot_pressed": ("expect MainUI/tabs/role button 1", "expect MainUI/tabs/role button 0"),
        "other_pressed": ("expect MainUI/tabs/equip button 1", "expect MainUI/tabs/equip button 0")}
SHOP = {"spot": "352 254", "other": "709 170",
        "spot_pressed": ("expect MainUI/bottom/shop/tab_diamond button 1",
                         "expect MainUI/bottom/shop/tab_diamond button 0"),
        "other_pressed": ("expect MainUI/bottom/shop visible false", "expect MainUI/bottom/shop visible true")}
# Over the Market's boxes: a crate, whose contents a press on it shows, and the shop's close button.
CRATE = dict(SHOP, spot="375 1060", spot_pressed=("expect DiamondBoxDetailPop visible true",
                                                  "expect DiamondBoxDetailPop visible false"))
MARKET_OPEN = "click MainUI/tabs/shop\nclick MainUI/bottom/shop/tab_diamond\nwait 0.5\n"
SHOP_OPEN = "click MainUI/tabs/shop\nclick MainUI/bottom/shop/tab_money\nwait 0.5\n"
# Weekly Supplies, bought in the shop: its set's offer, closed, then the pages of its gifts, turned, and the page of the
# eggs that hatched.
WEEKLY = SHOP_OPEN + """click MainUI/bottom/shop/list_pay/2/btn_buy
click CommonDialog/btn_ok
click SuitPackPop/frame/btn_close
tapuntil 375 617 20 PetPop visible true
"""
# Its eggs' page lies over the Market tab with its title; beside that, the shop's close button, and the settings.
WEEKLY_GOING = {"spot": "709 170", "other": "55 50",
                "spot_pressed": ("expect MainUI/bottom/shop visible false", "expect MainUI/bottom/shop visible true"),
                "other_pressed": ("expect SettingUI visible true", "expect SettingUI visible false")}

# A guild of one's own, founded, with its members' page open and leaving it asked about.
GUILD_LEAVE = """wait 1
click MainUI/left/guild
click LoginGPPop/n6
rewards
wait 1
click SociatyMenuPop/btn_create
click SociatySetPop/input_name
type Wide World
click SociatySetPop/btn_create
wait 2
click SociatyMainPop/frame/tab_info
wait 1
click SociatyMainPop/frame/node_info/btn_exit
expect SociatyTipsPop visible true
"""
# The same asked by its founder while another member is in it: a plain notice, with only its OK.
GUILD_LEAVE_LEADER = GUILD_LEAVE.replace("wait 2\nclick SociatyMainPop/frame/tab_info", """wait 2
member Sam Hello all
wait 2
click SociatyMainPop/frame/tab_info""") + "expect SociatyTipsPop/btn_cancel visible false\n"
# The guild's window beneath: its Chat and Tech tabs, over which the question's shade lies.
GUILD = {"spot": "150 218", "other": "474 218",
         "spot_pressed": ("expect SociatyMainPop/frame/tab_chat button 1",
                          "expect SociatyMainPop/frame/tab_chat button 0"),
         "other_pressed": ("expect SociatyMainPop/frame/tab_tech button 1",
                           "expect SociatyMainPop/frame/tab_tech button 0")}

# The boss of a fifth stage fought to the end: its verdict plays over the battle, beneath the main window.
STAGE_CLEAR = """gm SkipStage 2
wait 2
gm HeroDamageScale 1000
gm BossImmediatly
tapuntil 375 600 60 ClearancePop visible true
"""
# An artifact put into the smelter: the fire plays, and its window closes at the fire's end.
SMELTER = """click MainUI/tabs/artifact
wait 0.5
click MainUI/bottom/artifact_node/list/3
wait 0.6
click MainUI/bottom/artifact_node/list/detail/btn_recover
click ArtifactRecoverPop/btn_recover
expect ArtifactSmelterAniPop visible true
"""

# The world boss fought with a party that strikes hard, to its end.
WORLD_BOSS = """gm HeroDamageScale 1000
click MainUI/left/world_boss
click WorldBossUI/btn_challenge
tapuntil 375 700 90 ChallengeResultPop visible true
"""
# Its result's OK leads back to the tower behind closing doors, and then to the diamonds it earned: neither press, at
# the OK's spot or on the main window's tabs, reaches the diamonds' notice before the player has seen it.
WORLD_BOSS_BACK = {"spot": "375 916", "other": "187 1279", "spot_pressed": None,
                   "other_pressed": ("wait 1\nexpect CommonPop visible true",
                                     "wait 1\nexpect CommonPop visible true")}

# A first artifact bought after a revive: its reveal, hammered at its centre to its end. Its gain shows at the reveal's
# height and stays after it, over every button.
ARTIFACT = REVIVE + """wait 15
click MainUI/tabs/artifact
wait 0.5
click MainUI/bottom/artifact_node/list/find/btn_find
expect ArtifactPop visible true
tapuntil 375 400 10 ArtifactPop visible false
"""
# The gain is what lies beneath, over every button: the hammered spot is dead a moment, and then the player's tap closes
# it, as a press anywhere else does at once, the gain having been in sight long enough.
ARTIFACT_GAIN = {"spot": "375 400", "other": "312 1279", "follows": 0,
                 "spot_pressed": ("expect CommonPop visible false", "expect CommonPop visible true")}
# A revive's bell, hammered to its end. The Relics it earned come as it ends, and for a moment take no press anywhere,
# the tail of the hammering; then the player's tap closes them.
REVIVE_EFFECT = REVIVE + """expect RebornEffectUI visible true
tapuntil 375 400 10 RebornEffectUI visible false
"""
REVIVE_GAIN = {"spot": "375 400", "other": "312 1279", "follows": 0.35,
               "spot_pressed": ("expect RebornPop visible false", "expect RebornPop visible true")}

# The Market's egg, taken for a video: its box opens, hammered to its end, and the egg hatches into a pet whose card
# follows, taking no press anywhere for a moment and then closing under the player's tap.
BOX = MARKET_OPEN + """click MainUI/bottom/shop/boxes/n1
click DiamondBoxDetailPop/btn_video
wait 16
click InternalAdUI/end/btn_close
expect CommonRewardPop visible true
tapuntil 375 700 10 CommonRewardPop visible false
"""
BOX_PET = {"spot": "375 700", "other": "312 1279", "follows": 0.35,
           "spot_pressed": ("expect PetPop visible false", "expect PetPop visible true")}

# A piece of a suit won: the offer of the rest comes first, over the notice of the piece.
SUIT_PACK = """gm AddEquip 121021
wait 1.5
expect SuitPackPop visible true
wait 0.6
"""
# The piece's notice lies under both presses, at the offer's close button and on the tabs: it takes no press until it
# is on the screen, then keeps presses a moment, as every notice does when it first shows, and then a tap closes it.
SUIT_PIECE = {"spot": "682 319", "other": "312 1279", "follows": 0.6,
              "spot_pressed": ("expect EquipPop visible false", "expect EquipPop visible true")}

# How the first tap meets the notice: it taps the notice away; or the notice is going by itself and the tap lands on its
# shade, over a button, and is the tap that closed it; or on what it shows, its card or icon; or the notice lies beneath
# the button.
TAPPED, SHADE, CARD, BENEATH = "tapped", "shade", "card", "beneath"

# How each notice comes, as the player gets it, ending on the notice shown long enough for a tap to be meant for it, or
# going by itself; the window; how long after the closing tap its spot stays dead: its way out, and a moment after; how
# the first tap meets it; the buttons beneath; and, for a tap on what it shows, where that is.
NOTICES = {
    "gain": ("gm AddTalentPoint 5\nexpect CommonPop visible true\nwait 0.6", "CommonPop", 0.35, TAPPED, TABS),
    "gain_by_itself": ("gm AddTalentPoint 5\nexpect CommonPop visible true\nwait 3.05", "CommonPop", 0.35, SHADE, TABS),
    "gain_on_icon": ("gm AddTalentPoint 5\nexpect CommonPop visible true\nwait 3.05", "CommonPop", 0.35, CARD,
                     dict(TABS, spot="375 550")),
    "food": ("gm AddFood 150001\nexpect EquipPop visible true\nwait 0.6", "EquipPop", 0.35, TAPPED, TABS),
    "food_by_itself": ("gm AddFood 150001\nexpect EquipPop visible true\nwait 3.05", "EquipPop", 0.35, SHADE, TABS),
    "food_on_card": ("gm AddFood 150001\nexpect EquipPop visible true\nwait 3.05", "EquipPop", 0.35, CARD,
                     dict(TABS, spot="375 617")),
    "equipment": ("gm DropEquip\nwait 1\nclick MainUI/btn_equipBag/btn\nexpect EquipPop visible true\nwait 0.6",
                  "EquipPop", 0.35, TAPPED, TABS),
    "equipment_by_itself": ("gm DropEquip\nwait 1\nclick MainUI/btn_equipBag/btn\nexpect EquipPop visible true\n"
                            "wait 3.05", "EquipPop", 0.35, SHADE, TABS),
    "reward_over_shop": (SHOP_OPEN + "gm AddFood 150001\nexpect EquipPop visible true\nwait 0.6", "EquipPop", 0.35,
                         TAPPED, SHOP),
    "reward_over_shop_by_itself": (SHOP_OPEN + "gm AddFood 150001\nexpect EquipPop visible true\nwait 3.05", "EquipPop",
                                   0.35, SHADE, SHOP),
    "gain_over_shop_by_itself": (SHOP_OPEN + "gm AddTalentPoint 5\nexpect CommonPop visible true\nwait 3.05",
                                 "CommonPop", 0.35, SHADE, SHOP),
    "gain_over_crate": (MARKET_OPEN + "gm AddTalentPoint 5\nexpect CommonPop visible true\nwait 0.6", "CommonPop",
                        0.35, TAPPED, CRATE),
    # Windows closed by their own buttons, where nothing of the main window lies beneath.
    "offline_gold": ("away 86400\nwait 1\nexpect IdleCashPop visible true\nwait 0.6", "IdleCashPop", 0.35, TAPPED,
                     dict(TABS, spot="233 903", spot_pressed=None)),
    "compensation": ("click MainUI/left/compensate\nexpect CompensatePop visible true\nwait 0.6", "CompensatePop", 0.35,
                     TAPPED, dict(TABS, spot="682 312", spot_pressed=None)),
    "weekly_supplies": (WEEKLY + "wait 0.6", "PetPop", 0.35, TAPPED, SHOP),
    "weekly_supplies_by_itself": (WEEKLY + "wait 3.6", "PetPop", 0.35, SHADE, WEEKLY_GOING),
    "pets": ("gm AddPet {pet}\nexpect PetPop visible true\nwait 0.6", "PetPop", 0.35, TAPPED, TABS),
    "pets_by_itself": ("gm AddPet {pet}\nexpect PetPop visible true\nwait 3.05", "PetPop", 0.35, SHADE, TABS),
    "feeding": ("gm AddFavorXP {hero}\nexpect FeedSuccPop visible true\nwait 2.5", "FeedSuccPop", 0.35, TAPPED, TABS),
    "guild_tips": (GUILD_LEAVE + "wait 0.6", "SociatyTipsPop", 0.35, TAPPED, GUILD),
    "guild_tips_plain": (GUILD_LEAVE_LEADER + "wait 0.6", "SociatyTipsPop", 0.35, TAPPED, GUILD),
    # The offer of the rest of a suit, brought by a piece of it and closed by its own button, and the notice of that
    # piece, which follows it.
    "suit_pack": (SUIT_PACK, "SuitPackPop", 0.8, TAPPED, SUIT_PIECE),
    # The verdict, won or lost, takes no press at all. The fire ends a few frames after the tap, which closed it as far
    # as the player sees: the tap's spot stays dead a moment, and the page beneath takes the next press anywhere else.
    "stage_clear": (STAGE_CLEAR + "wait 1.2", "ClearancePop", 0.35, BENEATH, TABS),
    "smelter_fire_end": (SMELTER + "wait 2.12", "ArtifactSmelterAniPop", 0.35, TAPPED, TABS),
    "world_boss_result": (WORLD_BOSS + "wait 0.6", "ChallengeResultPop", 0.35, TAPPED, WORLD_BOSS_BACK),
    # Reveals that end with their animation, and the notice that follows each.
    "artifact_reveal": (ARTIFACT, "ArtifactPop", 0.35, TAPPED, ARTIFACT_GAIN),
    "revive_effect": (REVIVE_EFFECT, "RebornEffectUI", 0.35, TAPPED, REVIVE_GAIN),
    "reward_box": (BOX, "CommonRewardPop", 0.35, TAPPED, BOX_PET),
    "revive": (REVIVE + "wait 3.5\nexpect RebornPop visible true\nwait 0.6", "RebornPop", 0.35, TAPPED, TABS),
}

HEADER = """# Generated: the notice "{name}", and the presses that meet it.
veteran
wait 1
"""

CASE = """
# {name}: a press {delay} s after the first tap, at {where}
{open}
tap {spot}
wait {delay}
{shot}
{first}
tap {press}
wait 0.8
expect {window} visible false
{checks}
"""

VALUES = {"pet": 140001, "hero": 10001}


def script(name, delay, where):
    opening, window, dead, kind, beneath = NOTICES[name]
    same = where == "same"
    checks = []
    # The first tap on a notice going by itself is its closing tap, wherever it lands; one on the tabs over the verdict
    # reaches them at once.
    first = beneath["spot_pressed"][[BENEATH, SHADE].index(kind)] if kind in (SHADE, BENEATH) else ""
    if "follows" in beneath:
        # A notice that follows lies under both presses: how long it lets one alone depends on where it lands.
        quiet = dead if same else beneath["follows"]
        checks.append(beneath["spot_pressed"][0 if delay > quiet else 1])
    elif not same:
        checks.append(beneath["other_pressed"][0])
        if kind != BENEATH and beneath["spot_pressed"]:
            checks.append(beneath["spot_pressed"][1])
    elif not beneath["spot_pressed"]:
        checks.append(beneath["other_pressed"][1])
    elif kind in (TAPPED, SHADE):
        checks.append(beneath["spot_pressed"][0 if delay > dead else 1])
        checks.append(beneath["other_pressed"][1])
    elif kind == CARD:
        checks.append(beneath["other_pressed"][1])
    shot = f"shot {name}_{where}_{delay}.png" if delay == 0.15 else ""
    return HEADER.format(name=name) + CASE.format(
        name=name, delay=delay, where="the same spot" if same else "another button", open=opening.format(**VALUES),
        window=window, spot=beneath["spot"], press=beneath["spot"] if same else beneath["other"], shot=shot,
        first=first, checks="\n".join(checks))


# Every notice that goes by itself, tapped at each moment of its life. How it comes, as the notice shows; its window; the
# last moment of its life, in seconds after it showed; the spots tapped; a spot on its card that lies over the Party tab
# of the hero's page; and what comes before the first.
GOING = {
    # A piece that belongs to no set, so that no offer of the rest comes before it.
    "equipment": ("gm AddEquip 120101\nexpect EquipPop visible true", "EquipPop", 3.7, ("hint", "shade", "card"),
                  "350 700", ""),
    "gain": ("gm AddTalentPoint 5\nexpect CommonPop visible true", "CommonPop", 3.1, ("hint", "shade", "card"), "300 725",
             ""),
    "pets": ("gm AddPet {pet}\nexpect PetPop visible true", "PetPop", 3.6, ("hint", "shade", "card"), "340 715", ""),
    # The revive's card, after its bell, each time from a tower of a hundred stages. Its skills are locked beneath it.
    "revive_card": ("gm SkipStage 99\nwait 2\nclick MainUI/tabs/role\nwait 0.5\n"
                    "click MainUI/bottom/role_node/hero_node/revive/btn_revive\nclick HeroRebornPop/btn_revive\n"
                    "click HeroRebornConfirmPop/btn_reborn\nexpect RebornEffectUI visible true\nwait 3\n"
                    "expect RebornPop visible true", "RebornPop", 2.2, ("shade",), None, "flag CloseGuide\nrestart\n"),
}
# A tap before this is the tail of what came before it, and the notice takes it without closing.
DEAF = 0.5
# How long each takes to go after a tap that closes it: its way out and its hide. A tap that a notice going by itself
# takes as the one that closed it is answered as soon, whenever in its going it comes.
CLOSED = {"EquipPop": 0.3, "CommonPop": 0.2, "PetPop": 0.3, "RebornPop": 0.3}
# Its hint lies over the fourth skill, its shade over the settings; each with what shows that it was not pressed, and
# the page it is seen over.
HINT = ("436 1163", "expect MainUI/HeroPropertyUI/n4/3 state 1", "")
SHADE_SPOT = ("55 50", "expect SettingUI visible false", "")
CARD_SPOT = (None, "expect MainUI/bottom/role_node/list_type/party button 0", "click MainUI/tabs/role\nwait 0.5\n")
SPOTS = {"hint": HINT, "shade": SHADE_SPOT, "card": CARD_SPOT}
# A mouse's click, its press and release in one frame, and a finger's touch held a few frames. Each lets go at the
# moment, in the frame after it, as a tap acts when it lets go.
PRESSES = {"click": 0, "touch": 4}
# A script plays this many moments, so that it stays short.
MOMENTS_A_SCRIPT = 13

MOMENT = """
# {name}: a {press} on its {spot} {moment} s after it showed, then a press on the equipment tab
{open}
wait {before}
tap {at} {frames}
{gone}wait {rest}
{untouched}
tap 312 1279
{settle}
expect {window} visible false
{untouched}
expect MainUI/tabs/equip button {elsewhere}
{back}
"""


def sweep(name, spot, press, part):
    """A script that shows the notice again for each of its moments, tenths of a second of its life."""
    opening, window, last, _, card, first = GOING[name]
    at, untouched, page = SPOTS[spot]
    frames = PRESSES[press]
    blocks = [HEADER.format(name=name) + first + page]
    for tenth in range(1, round(last * 10) + 1)[part * MOMENTS_A_SCRIPT:][:MOMENTS_A_SCRIPT]:
        moment = tenth / 10
        # Until the notice hears taps, the press elsewhere lands on it, and it goes by itself in its own time if that
        # press too came too soon.
        heard = moment >= DEAF
        settle = "" if heard else f"wait {last - moment:.1f}"
        back = ("click MainUI/tabs/role" if page else "click MainUI/tabs/equip") if heard else ""
        # Once it hears taps, it has gone as soon after the tap as after any that closes it: nothing of it is left in
        # the tree of what is on the screen.
        closed = CLOSED[window]
        gone = f"wait {closed}\ntree\n" if heard else ""
        blocks.append(MOMENT.format(name=name, press=press, spot=spot, moment=moment, open=opening.format(**VALUES),
                                    before=f"{moment - frames / 60:.4f}", at=at or card, frames=frames, settle=settle,
                                    window=window, untouched=untouched, elsewhere=int(heard), back=back, gone=gone,
                                    rest=f"{0.3 - closed:.2f}" if heard else "0.3"))
    return "".join(blocks)


def lingering(output, window):
    """The screens, each a tree printed after a closing tap, on which the window is still drawn."""
    screens = re.split(r"^map_effect_ui ", output, flags=re.M)[1:]
    return sum(1 for screen in screens if re.search(rf"^{window} \[", screen, re.M))


def play(folder, cases):
    """Plays the cases a few at a time, each a name, its script, and the window that each tree it prints must not show;
    the failures, each with the line it failed on or the count of screens that still showed the window."""
    failures, running = [], []
    side_by_side = max(2, min(6, (os.cpu_count() or 2)))
    for case, text, window in cases:
        place = folder / case
        (place / "data").mkdir(parents=True, exist_ok=True)
        (place / "case.play").write_text(text)
        running.append((case, window, subprocess.Popen(
            [PLAYTEST, "--data", str(place / "data"), "run", "case.play"], cwd=place, stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT, text=True)))
        while len(running) >= side_by_side or (running and case == cases[-1][0]):
            done, shown, run = running.pop(0)
            output = run.communicate(timeout=300)[0]
            if run.returncode != 0:
                failures.append((done, [line for line in output.splitlines() if "case.play:" in line][-1:]))
            elif shown and lingering(output, shown):
                failures.append((done, [f"{shown} still drawn {CLOSED[shown]} s after a closing tap, "
                                        f"{lingering(output, shown)} times"]))
    return failures


def main():
    cases = [(f"{name}_{where}_{delay}", script(name, delay, where), None)
             for name in NOTICES for delay in DELAYS for where in ("same", "other")]
    cases += [(f"{name}_{spot}_{press}_{part}", sweep(name, spot, press, part), GOING[name][1])
              for name, (_, _, last, spots, _, _) in GOING.items() for spot in spots for press in PRESSES
              for part in range(-(-round(last * 10) // MOMENTS_A_SCRIPT))]
    with tempfile.TemporaryDirectory() as temporary:
        folder = KEEP or Path(temporary)
        failures = play(folder, cases)
    for case, why in failures:
        print(f"{case:36}  {' '.join(why)}")
    print(f"{len(cases) - len(failures)} of {len(cases)} cases hold")
    sys.exit(1 if failures else 0)


main()
