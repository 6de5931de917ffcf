"""Six-week seasons from 2026 to 2046, each with a lantern fair and a world boss that run nearly all of it."""
from datetime import datetime, timedelta

HOUR, DAY = 3600, 86400
FIRST, LAST, SEASON = datetime(2026, 1, 1), datetime(2047, 1, 1), timedelta(days=42)
# The last hours of a season are for collecting prizes, then for announcing the next one.
PHASES = {"PreDuration": 2 * HOUR, "Duration": SEASON.days * DAY - 8 * HOUR, "CloseDuration": 5 * HOUR}

FAIR_THEME, FAIR_DOOR, WORLD_THEMES = 1101, 30002, [1201, 1202]
SUITS = 10
KILLS = [1, 3, 6, 10, 15, 22, 30, 40]


def fair_settings(fair):
    shared = {
        "ActivityId": fair, "DoorId": FAIR_DOOR, "ThemeId": FAIR_THEME, "Name": "Fair_Name", "Title": "Fair_Title",
        "PreDesc": "Fair_Soon", "ActivityBg1": "ui://12_activity/fair_sky",
        "ActivityBg2": "ui://12_activity/fair_street", "ActivityIcon": "ui://50_resicon/activity_pouch",
        "ActivityCashName": "Fair_Coin",
    }
    return [
        {**shared, "SubType": "LuckyBag", "Chance": 0.02, "DropCount": 1, "DailyLimit": 60, "Desc": "Fair_Desc"},
        {**shared, "SubType": "Boss", "Chance": 0.004, "DropCount": 15, "DailyLimit": 3, "Desc": "Fair_Boss_Desc",
         "Name": "Boss_luckycat"},
    ]


def fair_prizes(fair, season):
    """Each fair gives away one whole suit, and the suits take turns."""
    piece = 121001 + 10 * (season % SUITS)
    prizes = [
        (15, "Diamond", 0, 50), (50, "Equip", piece, 1), (120, "Item", 90001, 3),
        (220, "Equip", piece + 1, 1), (360, "Diamond", 0, 300), (550, "Equip", piece + 2, 1),
        (800, "Equip", piece + 3, 1),
    ]
    return [
        {"ActivityId": fair, "RewardIndex": index, "Progress": coins, "RewardType": kind, "RewardId": reward,
         "RewardCount": count}
        for index, (coins, kind, reward, count) in enumerate(prizes, 1)
    ]


def world_prizes(event):
    return [
        {"Id": event * 10 + index, "ActivityId": event, "RewardIndex": index, "KillCount": kills,
         "RewardType1": "Diamond", "ItemData1": 20 * index, "RewardType2": "EquipCoin", "ItemData2": 30 * index}
        for index, kills in enumerate(KILLS, 1)
    ]


def tables():
    fairs, settings, prizes, events, trophies = [], [], [], [], []
    for season in range((LAST - FIRST) // SEASON + 1):
        when = {"Open": 1, "StartTime": f"{FIRST + season * SEASON:%Y-%m-%d %H:%M:%S}", **PHASES}
        fair, event = 210001 + season, 310001 + season
        fairs.append({"ActivityId": fair, "ActivityType": "LuckyBag", **when,
                      "ActivityIcon": "ui://50_resicon/activity_lantern"})
        settings += fair_settings(fair)
        prizes += fair_prizes(fair, season)
        events.append({"ActivityId": event, "ThemeId": WORLD_THEMES[season % 2], **when, "BossTime": 8 * HOUR,
                       "SuccessData": 30, "FailedData": 10, "ActivityIcon": "ui://50_resicon/activity_world"})
        trophies += world_prizes(event)
    return {
        "TableActivity": fairs, "TableLuckyBagMonster": settings, "TableLuckyBugReward": prizes,
        "TableWorldActivity": events, "TableWorldBossReward": trophies,
    }
