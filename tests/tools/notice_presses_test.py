"""Plays every kind of notice closed by a tap, or gone by itself under a tap that came too late, and then one more
press after each of several delays: at the spot of the tap that closed it, or on another button. The second touch at
the closing spot does nothing while the notice goes and for a moment after, and is the player's own once that moment
has passed; the other button works however soon it is pressed. A notice that announces a newly opened function takes
no press at all. Each notice is one script, and the scripts play side by side.

usage: notice_presses_test.py PLAYTEST [FOLDER]   (FOLDER keeps the scripts and their pictures)
"""
import subprocess
import sys
import tempfile
from pathlib import Path

PLAYTEST = sys.argv[1]
KEEP = Path(sys.argv[2]) if len(sys.argv) > 2 else None

DELAYS = (0.05, 0.15, 0.3, 0.5, 1.0, 1.5)

# Two tabs of the main window, beneath every notice: the hero's, where the closing tap lands, and the equipment's.
SPOT = "187 1279"
OTHER = "312 1279"
SPOT_TAB, OTHER_TAB = "MainUI/tabs/role", "MainUI/tabs/equip"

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

# How each notice comes, as the player gets it, ending on the notice shown long enough for a tap to be meant for it;
# then the window, and how long after the closing tap its spot stays dead: its way out, and a moment after. A notice
# that goes by itself is tapped as it goes, by a player who was about to close it.
NOTICES = {
    "gain": ("gm AddTalentPoint 5\nexpect CommonPop visible true\nwait 0.6", "CommonPop", 0.35),
    "gain_by_itself": ("gm AddTalentPoint 5\nexpect CommonPop visible true\nwait 2.95", "CommonPop", 0.35),
    "food": ("gm AddFood 150001\nexpect EquipPop visible true\nwait 0.6", "EquipPop", 0.35),
    "food_by_itself": ("gm AddFood 150001\nexpect EquipPop visible true\nwait 3.05", "EquipPop", 0.8),
    "pets": ("gm AddPet {pet}\nexpect PetPop visible true\nwait 0.6", "PetPop", 0.35),
    "pets_by_itself": ("gm AddPet {pet}\nexpect PetPop visible true\nwait 3.05", "PetPop", 0.8),
    "feeding": ("gm AddFavorXP {hero}\nexpect FeedSuccPop visible true\nwait 2.5", "FeedSuccPop", 0.35),
    "revive": (REVIVE + "wait 3.5\nexpect RebornPop visible true\nwait 0.6", "RebornPop", 0.35),
}

HEADER = """# Generated: the notice "{name}", then one more press at each delay.
veteran
wait 1
"""

CASE = """
# {name}: a press {delay} s after the closing tap, at {where}
{open}
tap {spot}
wait {delay}
{shot}
tap {press}
wait 0.8
expect {window} visible false
expect {spot_tab} button {spot_pressed}
expect {other_tab} button {other_pressed}
click MainUI/tabs/pet
wait 0.3
key Escape
wait 0.8
"""


VALUES = {"pet": 140001, "hero": 10001}


def script(name, delay, where):
    opening, window, dead = NOTICES[name]
    same = where == "same"
    shot = f"shot {name}_{where}_{delay}.png" if delay == 0.15 else ""
    return HEADER.format(name=name) + CASE.format(
        name=name, delay=delay, where="the same spot" if same else "another button",
        open=opening.format(**VALUES), window=window, spot=SPOT, press=SPOT if same else OTHER, spot_tab=SPOT_TAB,
        other_tab=OTHER_TAB, spot_pressed=int(same and delay > dead),
        other_pressed=int(not same), shot=shot)


def play(folder, cases):
    """Plays the cases a few at a time; the failures, each with the line it failed on."""
    failures, running = [], []
    for case in cases:
        name, delay, where = case
        place = folder / f"{name}_{where}_{delay}"
        (place / "data").mkdir(parents=True, exist_ok=True)
        (place / "case.play").write_text(script(name, delay, where))
        running.append((case, subprocess.Popen(
            [PLAYTEST, "--data", str(place / "data"), "run", "case.play"], cwd=place, stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT, text=True)))
        while len(running) >= 4 or (running and case == cases[-1]):
            done, run = running.pop(0)
            output = run.communicate(timeout=300)[0]
            if run.returncode != 0:
                failures.append((done, [line for line in output.splitlines() if "case.play:" in line][-1:]))
    return failures


def main():
    cases = [(name, delay, where) for name in NOTICES for delay in DELAYS for where in ("same", "other")]
    with tempfile.TemporaryDirectory() as temporary:
        folder = KEEP or Path(temporary)
        failures = play(folder, cases)
    for (name, delay, where), why in failures:
        print(f"{name:22} {delay:>5} s  {where:5}  {' '.join(why)}")
    print(f"{len(cases) - len(failures)} of {len(cases)} cases hold")
    sys.exit(1 if failures else 0)


main()
