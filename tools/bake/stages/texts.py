"""assets/texts/AREA.txt holds one text a line: key | English | 简体中文 | Español. Traditional Chinese is derived."""
from oven import BakeError, cached, recipe_lines, run

HEADER = [["", "English", "Chinese", "Spanish", "ChineseTraditional"], ["", "English", "简体中文", "Español", "繁體中文"]]
DEVICE_LANGUAGES = {"1": [10], "2": [6, 40], "3": [34], "4": [41]}


def read_texts(oven):
    texts = {}
    for file in oven.sources("texts/*.txt"):
        for place, line in recipe_lines(file):
            # \s is a space at the edge of a text, \p a vertical bar.
            key, *cells = [cell.strip() for cell in line.split("|")]
            cells = [cell.replace("\\n", "<br/>").replace("\\s", " ").replace("\\p", "|") for cell in cells]
            if len(cells) != 3 or not all(cells) or "\t" in line:
                raise BakeError(f"{place}: a text is a key and three languages, without tabs")
            if key in texts:
                raise BakeError(f"{place}: {key} has a text already")
            texts[key] = cells
    return texts


def bake(oven):
    texts = read_texts(oven)
    simplified = "\n".join(cells[1] for cells in texts.values())
    traditional = cached(f"s2twp {simplified}", lambda: run("opencc", "-c", "s2twp.json", input=simplified.encode()))
    rows = [[key, *cells, derived] for (key, cells), derived in zip(texts.items(), traditional.decode().split("\n"))]
    oven.write("language/Language.txt", "".join("\t".join(row) + "\n" for row in HEADER + rows))
    oven.write_json("language/languageKV.json", DEVICE_LANGUAGES)
