"""Plays each chain of windows that hand over to one another, a reveal to its pages, a page to the next gain, an offer
closed to the gifts that came with it and they to the eggs that hatched, a purchase's question answered to its gifts,
a free egg's reveal to its pet, the smelter's animation to the notice of its artifact, a page to the unlocks waiting
behind it, and first follows it frame by frame to find where one window of it gives way to the next. Then, once for
every frame of every such hand-over, from a few frames before the window goes to a few after the next has come, it
starts the chain again and taps once over the button beneath that started it: nothing beneath is pressed, as the
button's price paid once for each chain shows, or what it opens not opened. The frames from which a window in sight
lets presses through by its rule are not swept; a tap there, or after the chain, presses the button, so the spot
swept is the button's. And Feed is pressed twice as its result goes, at each of a few frames after the closing tap:
the first feeds, and each meal given shows its result. The scripts play side by side.

usage: hand_over_presses_test.py PLAYTEST
"""
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

PLAYTEST = sys.argv[1]

HEADER = """# Generated: the chain "{name}", and a tap over what lies beneath it at each frame of its hand-overs.
veteran
wait 1
"""
FRAME = 1 / 60


def shop_tab(tab, then):
    """The shop's tab, then what is pressed on it."""
    return f"click MainUI/tabs/shop\nclick MainUI/bottom/shop/{tab}\nwait 0.5\n{then}"


def diamond_box(cell):
    """A box of the shop's Diamonds tab, its details opened."""
    return shop_tab("tab_diamond", f"click MainUI/bottom/shop/boxes/{cell}\nwait 0.5")


# A box bought in the shop with diamonds: its reveal, then a page for each of its gains. Its Buy lies beneath all of
# them.
BOX = {
    "open": diamond_box("n2"),
    "start": "click DiamondBoxDetailPop/btn_buy",
    "windows": ("CommonRewardPop", "EquipPop", "CommonPop", "PetPop"),
    "beneath": "375 1045",
    "purse": "MainUI/bottom/shop/label_diamond/title",
    "price": "DiamondBoxDetailPop/btn_buy/title",
}
# Weekly Supplies bought in the shop: the offer of a set's rest, closed, hands over to the pages of its gifts, and they
# to the page of the eggs that hatched. Its Buy lies beneath them, and a press on it asks again whether to buy.
WEEKLY = {
    "open": shop_tab("tab_money", "click MainUI/bottom/shop/list_pay/2/btn_buy\nclick CommonDialog/btn_ok"),
    "start": "click SuitPackPop/frame/btn_close",
    "windows": ("SuitPackPop", "EquipPop", "CommonPop", "PetPop"),
    "beneath": "640 1086",
    "untouched": "expect CommonDialog visible false",
    # It is bought once a week: each tap plays in a game of its own.
    "taps": 1,
}
# A pack bought in the shop: the question whether to take it, answered OK, hands over to the pages of its gifts.
# Another pack's Buy lies beneath them, and a press on it asks the question again, for that pack.
QUESTION = {
    "open": shop_tab("tab_money", "click MainUI/bottom/shop/list_pay/1/btn_buy"),
    "start": "click CommonDialog/btn_ok",
    "windows": ("CommonDialog", "EquipPop", "CommonPop", "PetPop"),
    "beneath": "640 494",
    "untouched": "expect CommonDialog visible false",
    "taps": 1,
}
# The free egg of the shop's Diamonds tab, earned by a video: the reveal of its egg hands over to the page of the pet
# that hatched. The clock is put on past the egg's wait, so that its video button beneath plays again if pressed.
EGG = {
    "once": diamond_box("n1"),
    "open": "click DiamondBoxDetailPop/btn_video\nwait 16",
    "start": "click InternalAdUI/end/btn_close\nclock 3700",
    "windows": ("CommonRewardPop", "PetPop"),
    "beneath": "375 895",
    "untouched": "expect InternalAdUI visible false",
    # A few videos a day: each script keeps one over for a press beneath to start.
    "taps": 2,
}
# Two artifacts smelted, and one of them opened again: the smelter's animation, and the notice of the artifact over it
# before it has gone. The other's button to open it again lies beneath them both.
SMELTER = {
    "open": "click MainUI/tabs/artifact\nwait 0.5\n" + "".join(
        f"click MainUI/bottom/artifact_node/list/{cell}\nwait 0.6\n"
        "click MainUI/bottom/artifact_node/list/detail/btn_recover\nclick ArtifactRecoverPop/btn_recover\nwait 4\n"
        for cell in (3, 4)) + "click MainUI/bottom/artifact_node/list/1\nwait 0.6",
    "start": "click ArtifactSmelterPop/list/detail/btn_reopen",
    "windows": ("ArtifactSmelterAniPop", "CommonPop"),
    # One opens over the other: each frame where one comes or goes is a hand-over.
    "overlaps": True,
    "beneath": "562 880",
    "untouched": "expect ArtifactSmelterPop/txt_empty visible false",
    "taps": 1,
}
# A fresh game whose pet page is shown as a fight opens functions: the unlocks wait behind the page, which a tap far
# from the settings closes. The unlock takes no tap, so that the fight goes on under it: once it is in sight the
# settings beneath it are the player's; until then, nothing beneath the page is pressed.
UNLOCK = {
    "header": "ready\ntapuntil 375 600 60 CarToonUI ended 1\nclick CarToonUI/btn_start\n"
              "tapuntil 375 600 60 MainUI visible true\ntap 375 600\n",
    "open": "gm PlayerUpgrade 300\ngm AddMuiltPetEggs 1\nwait 0.5\ngm SkipStage 31\nwait 0.5",
    "start": "tap 375 700",
    "windows": ("PetPop", "CommonPop"),
    "through": "CommonPop",
    "beneath": "55 50",
    "untouched": "expect SettingUI visible false",
    "taps": 1,
}
CHAINS = {"box": BOX, "weekly": WEEKLY, "question": QUESTION, "egg": EGG, "smelter": SMELTER, "unlock": UNLOCK}

# A meal given from the larder, its result closed far from Feed, and Feed pressed twice two frames apart as the result
# plays its way out, a few frames after the closing tap: each meal given shows its result, one after another. The food
# is counted on every cell of the larder before and just after, before the larder may fill again; each result is
# closed, once its bars have filled, on a spot of the larder that is no button.
FEED = """click MainUI/tabs/role
wait 0.5
click MainUI/bottom/role_node/list_type/party
click MainUI/bottom/role_node/friend_node/handbook/btn_handbook
wait 0.5
click HandbookPop/list_head/1
wait 0.6
click HandbookPop/list_info/1/icon_hero
wait 0.5
click FoodPop/btn_presented
wait 2.5
tree FoodPop/list_gift
tap 375 200
wait {delay:.5f}
tap 375 1046
wait 0.03333
tap 375 1046
wait 0.5
tree FoodPop/list_gift
""" + "wait 3\ntree\ntap 600 320\n" * 3
FEED_FRAMES = range(1, 16)
# Frames before a hand-over and after it that are swept too: the window going, and the next one coming.
AROUND = 3
# A script plays this many taps, so that it stays short.
TAPS_A_SCRIPT = 10


def run(folder, name, text):
    place = folder / name
    (place / "data").mkdir(parents=True, exist_ok=True)
    (place / "case.play").write_text(text)
    return subprocess.Popen([PLAYTEST, "--data", str(place / "data"), "run", "case.play"], cwd=place,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def amount(text):
    return int(text.replace(" ", "").replace(",", ""))


def spaced(number):
    return f"{number:,}".replace(",", " ")


def amounts(output):
    return [amount(found) for found in re.findall(r'^title \[[^\]]*\] "([\d ,]+)"', output, re.M)]


def header(name, chain):
    """The start of a script of the chain: a veteran's game, or the chain's own."""
    if "header" not in chain:
        return HEADER.format(name=name)
    return HEADER.splitlines()[0].format(name=name) + "\n" + chain["header"]


def follow(folder, name, chain, seconds=30):
    """The frames, counted from the one that starts the chain, at which one of its windows gives way to the next, until
    the chain has ended; what the purse holds before it, and the price of what starts it; the first frame in which a
    window that lets presses through is in sight, if any; and the first frame after the chain."""
    text = header(name, chain) + chain.get("once", "") + "\n" + chain["open"] + "\n"
    if "purse" in chain:
        text += f"tree {chain['purse']}\ntree {chain['price']}\n"
    text += chain["start"] + "\n" + "".join(f"wait {FRAME:.5f}\ntree\n" for _ in range(round(seconds / FRAME)))
    output = run(folder, f"{name}_follow", text).communicate(timeout=300)[0]
    purse, price = amounts(output)[:2] if "purse" in chain else (None, None)
    frames = re.split(r"^map_effect_ui ", output, flags=re.M)[1:]
    shown = [any(re.search(rf"^{window} \[", frame, re.M) for window in chain["windows"]) for frame in frames]
    last = max(i for i, on in enumerate(shown) if on)
    gaps = [i + 1 for i in range(last) if not shown[i]]
    if chain.get("overlaps"):
        sets = [{window for window in chain["windows"] if re.search(rf"^{window} \[", frame, re.M)} for frame in frames]
        gaps += [i + 1 for i in range(1, last + 1) if sets[i] != sets[i - 1]]
    # The first frame, after the chain has begun to hand over, in which a window that lets presses through is in sight.
    through = None
    if "through" in chain and gaps:
        through = next((i + 1 for i in range(min(gaps) - 1, len(frames))
                        if re.search(rf"^{chain['through']} \[", frames[i], re.M)), None)
    return sorted(set(gaps)), purse, price, through, last + 2


def tap_block(chain, frame, opened):
    """The chain started, a tap over what lies beneath it at that frame, and what shows whether it was pressed; the
    chain's screen opened first unless it already is."""
    after = f"tree {chain['purse']}" if "purse" in chain else chain["untouched"]
    return (f"\n# a tap over what lies beneath, {frame} frames after the chain began\n"
            f"{'' if opened else chain['open']}\n{chain['start']}\n"
            f"wait {frame * FRAME:.5f}\ntap {chain['beneath']}\nwait 30\n{after}\n")


def feeds(folder):
    """Each timing of the double press, with what failed: a meal that showed no result."""
    failures = []
    running = [(frame, run(folder, f"feed_{frame}", HEADER.format(name="feed") + FEED.format(delay=frame * FRAME)))
               for frame in FEED_FRAMES]
    for frame, process in running:
        output = process.communicate(timeout=300)[0]
        larders = [sum(int(n) for n in re.findall(r'"x(\d+)"', cells))
                   for cells in re.findall(r"^list_gift \[.*\n((?: .*\n)*)", output, re.M)]
        screens = re.split(r"^map_effect_ui ", output, flags=re.M)[1:]
        results = sum(1 for screen in screens if re.search(r"^FeedSuccPop \[", screen, re.M))
        if process.returncode != 0 or len(larders) != 2:
            failures.append((f"feed {frame} frames after the close", [line for line in output.splitlines()
                                                                      if "case.play:" in line][-1:]))
        elif larders[0] - larders[1] != results or results == 0:
            # The first press lands on the larder, which the going result no longer covers: it feeds.
            failures.append((f"feed {frame} frames after the close",
                             [f"{larders[0] - larders[1]} meals given, {results} results shown"]))
    return failures


def main():
    failures, cases, pressed = [], 0, 0
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        for name, chain in CHAINS.items():
            gaps, purse, price, through, end = follow(folder, name, chain)
            if not gaps:
                failures.append((name, ["no hand-over was found"]))
                continue
            frames = sorted({frame + d for frame in gaps for d in range(-AROUND, AROUND + 1)
                             if frame + d >= 1 and (through is None or frame + d < through)})
            scripts = []
            taps = chain.get("taps", TAPS_A_SCRIPT)
            for part in range(0, len(frames), taps):
                # A purse is opened once, to pay for each chain; anything else is opened for each.
                blocks = [header(name, chain), chain.get("once", ""), "\n", chain["open"] if "purse" in chain else "",
                          "\n"]
                blocks += [tap_block(chain, frame, opened="purse" in chain) for frame in frames[part:part + taps]]
                scripts.append(("".join(blocks), frames[part:part + taps], False))
            # And once where the player's press is meant to reach beneath, once the chain is over or the window in sight
            # lets it through: it does, so the spot swept is the button's. Rows beneath that the chain's purchase moved
            # while its windows covered them play their move once the last has gone, and take a press a moment after
            # they rest: a second after the chain, they have.
            control = through or end + 60
            scripts.append(("".join([header(name, chain), chain.get("once", ""), "\n", chain["open"], "\n",
                                     tap_block(chain, control, opened=True)]), [control], True))
            side_by_side = max(2, min(6, os.cpu_count() or 2))
            for first in range(0, len(scripts), side_by_side):
                running = [(run(folder, f"{name}_{first + i}", text), swept, control)
                           for i, (text, swept, control) in enumerate(scripts[first:first + side_by_side])]
                for process, swept, control in running:
                    output = process.communicate(timeout=300)[0]
                    purses = amounts(output) if "purse" in chain else []
                    if control:
                        if process.returncode == 0 and (purse is None or not purses or purse - purses[-1] <= price):
                            failures.append((f"{name} at frame {swept[0]}", ["a tap meant for what lies beneath, "
                                                                             "after the chain, pressed nothing"]))
                        continue
                    cases += len(swept)
                    if process.returncode != 0 or (purse is not None and len(purses) != len(swept)):
                        pressed += len(swept)
                        failures.append((f"{name} at {swept}", [line for line in output.splitlines()
                                                                if "case.play:" in line][-1:]))
                        continue
                    before = purse
                    for frame, after in zip(swept, purses):
                        # What the chain gives may bring a little back, as a task done; a second purchase pays again.
                        if before - after > price:
                            pressed += 1
                            failures.append((f"{name} at frame {frame}", [f"paid {spaced(before - after)}, "
                                                                          f"not {spaced(price)}"]))
                        before = after
            print(f"{name}: hand-overs at frames {gaps}, {len(frames)} frames swept"
                  + (f", presses the player's from frame {through}" if through else ""))
        meals = feeds(folder)
        print(f"{len(FEED_FRAMES) - len(meals)} of {len(FEED_FRAMES)} double presses of Feed show a result "
              "for each meal")
        failures += meals
    for case, why in failures:
        print(f"{case:36}  {' '.join(why)}")
    print(f"{cases - pressed} of {cases} taps press nothing beneath")
    sys.exit(1 if failures else 0)


main()
