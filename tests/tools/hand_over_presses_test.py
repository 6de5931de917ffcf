"""Plays each chain of windows that hand over to one another by themselves, a reveal to its pages, a page to the next
gain, an egg's hatching to its pet, and first follows it frame by frame to find where one window of it gives way to the
next. Then, once for every frame of every such hand-over, from a few frames before the window goes to a few after the
next has come, it starts the chain again and taps once over the button beneath that started it: nothing beneath is
pressed, as the button's price paid once for each chain shows. The scripts play side by side.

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

# A box bought in the shop with diamonds: its reveal, then a page for each of its gains. Its Buy lies beneath all of
# them.
BOX = {
    "open": "click MainUI/tabs/shop\nclick MainUI/bottom/shop/tab_diamond\nwait 0.5\nclick MainUI/bottom/shop/boxes/n2\n"
            "wait 0.5",
    "start": "click DiamondBoxDetailPop/btn_buy",
    "windows": ("CommonRewardPop", "EquipPop", "CommonPop", "PetPop"),
    "beneath": "375 1045",
    "purse": "MainUI/bottom/shop/label_diamond/title",
    "price": "DiamondBoxDetailPop/btn_buy/title",
}
CHAINS = {"box": BOX}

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


def follow(folder, name, chain, seconds=30):
    """The frames, counted from the one that starts the chain, at which none of its windows is on the screen, until the
    chain has ended; what the purse holds before it, and the price of what starts it."""
    text = HEADER.format(name=name) + chain["open"] + f"\ntree {chain['purse']}\ntree {chain['price']}\n"
    text += chain["start"] + "\n" + "".join(f"wait {FRAME:.5f}\ntree\n" for _ in range(round(seconds / FRAME)))
    output = run(folder, f"{name}_follow", text).communicate(timeout=300)[0]
    purse, price = amounts(output)[:2]
    frames = re.split(r"^map_effect_ui ", output, flags=re.M)[1:]
    shown = [any(re.search(rf"^{window} \[", frame, re.M) for window in chain["windows"]) for frame in frames]
    last = max(i for i, on in enumerate(shown) if on)
    gaps = [i + 1 for i in range(last) if not shown[i]]
    return gaps, purse, price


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
        elif larders[0] - larders[1] != results:
            failures.append((f"feed {frame} frames after the close",
                             [f"{larders[0] - larders[1]} meals given, {results} results shown"]))
    return failures


def main():
    failures, cases = [], 0
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        for name, chain in CHAINS.items():
            gaps, purse, price = follow(folder, name, chain)
            if not gaps:
                failures.append((name, ["no hand-over was found"]))
                continue
            frames = sorted({frame + d for frame in gaps for d in range(-AROUND, AROUND + 1) if frame + d >= 1})
            scripts = []
            for part in range(0, len(frames), TAPS_A_SCRIPT):
                blocks = [HEADER.format(name=name), chain["open"], "\n"]
                for i, frame in enumerate(frames[part:part + TAPS_A_SCRIPT]):
                    blocks.append(f"\n# a tap over what lies beneath, {frame} frames after the chain began\n"
                                  f"{chain['start']}\nwait {frame * FRAME:.5f}\ntap {chain['beneath']}\n"
                                  f"wait 30\ntree {chain['purse']}\n")
                scripts.append(("".join(blocks), frames[part:part + TAPS_A_SCRIPT]))
            side_by_side = max(2, min(6, os.cpu_count() or 2))
            for first in range(0, len(scripts), side_by_side):
                running = [(run(folder, f"{name}_{first + i}", text), swept)
                           for i, (text, swept) in enumerate(scripts[first:first + side_by_side])]
                for process, swept in running:
                    output = process.communicate(timeout=300)[0]
                    cases += len(swept)
                    purses = amounts(output)
                    if process.returncode != 0 or len(purses) != len(swept):
                        failures.append((f"{name} at {swept}", [line for line in output.splitlines()
                                                                if "case.play:" in line][-1:]))
                        continue
                    before = purse
                    for frame, after in zip(swept, purses):
                        # What the chain gives may bring a little back, as a task done; a second purchase pays again.
                        if before - after > price:
                            failures.append((f"{name} at frame {frame}", [f"paid {spaced(before - after)}, "
                                                                          f"not {spaced(price)}"]))
                        before = after
            print(f"{name}: hand-overs at frames {gaps}, {len(frames)} frames swept")
        meals = feeds(folder)
        print(f"{len(FEED_FRAMES) - len(meals)} of {len(FEED_FRAMES)} double presses of Feed show a result for each meal")
        failures += meals
    for case, why in failures:
        print(f"{case:36}  {' '.join(why)}")
    print(f"{cases - len([f for f in failures if f[0].startswith(tuple(CHAINS))])} of {cases} taps press nothing beneath")
    sys.exit(1 if failures else 0)


main()
