"""The companions' passive skills: a signature skill at level 10, then six from a shared school."""

LEVELS = [25, 50, 100, 200, 400, 800]

# name: (bonus, value, symbol before, symbol after)
SCHOOL = {
    "drill": ("ThisHeroDamage", 1.5, "x", ""),
    "mastery": ("ThisHeroDamage", 3, "x", ""),
    "rally": ("DamageAll", 1.1, "x", ""),
    "legend": ("DamageAll", 1.25, "x", ""),
    "teamwork": ("HeroDamage", 1.1, "x", ""),
    "sparring": ("TapDamage", 1.25, "x", ""),
    "mentor": ("TapDamageFromDPS", 0.03, "+", "%"),
    "looting": ("GoldAll", 1.1, "x", ""),
    "bounty": ("GoldBoss", 1.15, "x", ""),
    "lockpick": ("GoldBoxReward", 1.5, "x", ""),
    "keen": ("CritChance", 0.01, "+", "%"),
    "brutal": ("CritDamage", 1.2, "x", ""),
    "slayer": ("DamageBoss", 1.1, "x", ""),
    "meditate": ("MpMax", 10, "+", ""),
    "steel": ("WarriorDamage", 1.2, "x", ""),
    "volley": ("ArcherDamage", 1.2, "x", ""),
    "coven": ("MagicianDamage", 1.2, "x", ""),
}

# In hire order, each with the skills that follow the signature.
COMPANIONS = [
    ("wren", "sparring mentor rally volley mastery legend"),
    ("orlo", "meditate teamwork drill coven legend mastery"),
    ("fern", "looting drill mentor rally mastery legend"),
    ("cobble", "slayer drill steel teamwork legend mastery"),
    ("fizz", "keen brutal drill volley mastery legend"),
    ("tao", "mentor sparring meditate steel legend mastery"),
    ("lumi", "lockpick rally drill coven mastery legend"),
    ("marlow", "bounty looting drill volley legend mastery"),
    ("bastian", "slayer drill teamwork steel mastery legend"),
    ("nix", "keen lockpick brutal looting legend mastery"),
    ("brunna", "sparring drill steel rally mastery legend"),
    ("ember", "brutal drill coven slayer legend mastery"),
    ("basil", "meditate looting teamwork drill mastery legend"),
    ("yuki", "keen drill coven rally legend mastery"),
    ("rattle", "mentor bounty drill steel mastery legend"),
    ("lark", "rally meditate teamwork volley legend mastery"),
    ("digby", "lockpick looting drill bounty mastery legend"),
    ("corvin", "slayer drill coven brutal legend mastery"),
    ("kaede", "keen sparring steel drill mastery legend"),
    ("tock", "mentor drill volley teamwork legend mastery"),
    ("hopper", "bounty rally drill looting mastery legend"),
    ("zahra", "keen brutal volley slayer legend mastery"),
    ("bruin", "sparring drill steel rally mastery legend"),
    ("vesper", "meditate drill coven teamwork legend mastery"),
    ("aurora", "rally mentor slayer drill mastery legend"),
]


def skill(skill_id, owner, level, name, bonus, value, left, right):
    return {
        "ID": skill_id, "Owner": owner, "RequriedLevel": level, "Type": bonus, "Magnitude": value,
        "Name": f"Passive_{name}", "Icon": f"ui://50_resicon/passive_{name}", "Desc": f"Bonus_After_{bonus}",
        "ShowSymbolLeft": left, "ShowSymbolRight": right,
    }


def milestone(skill_id, name):
    """The two lines that close every companion's list; nobody owns them."""
    return {**skill(skill_id, 0, 0, name, "None", 0, "", ""), "Desc": f"Passive_{name}_Desc"}


def tables():
    rows = [milestone(60000, "evolve"), milestone(69999, "reborn")]
    for rank, (name, school) in enumerate(COMPANIONS, 1):
        owner, first = 10000 + rank, 60001 + 100 * rank
        rows.append(skill(first, owner, 10, name, "ThisHeroDamage", 2, "x", ""))
        for index, (level, lesson) in enumerate(zip(LEVELS, school.split()), 1):
            rows.append(skill(first + index, owner, level, lesson, *SCHOOL[lesson]))
    return {"TablePassiveSkill": rows}
