"""Level curves and ladders. The damage milestones are the game's main pacing dial."""

MOST_HEARTS = 25 * 5
PLAYER_CURVE = 1
# curve: the milestones up to level 50. The first companion starts well and then lags, so that the boss of stage 10
# has to be tried twice; the next few get a head start, so that the first half hour flies.
COMPANION_CURVES = {
    2: {1: 2, 25: 2, 50: 2},
    3: {1: 1.5, 10: 2, 25: 2, 50: 2},
    4: {1: 1, 10: 2, 25: 2, 50: 2},
}


def milestones(curve, early, step, ratio, last):
    """Damage is multiplied at each `early` level, then by `ratio` every `step` levels up to `last`."""
    steps = list(early.items())
    steps += [(level, ratio) for level in range(max(early) + step, last + 1, step)]
    return [{"ID": curve, "Level": level, "Ratio": factor} for level, factor in steps]


def talent_costs(group, costs):
    """The unlock price covers level 1, so the list starts at level 2."""
    return [{"CostType": group, "Level": level, "Cost": cost} for level, cost in enumerate(costs, 2)]


def wanted_odds(hearts):
    """The odds peak at a quality that climbs with the party's hearts; nothing far from the peak is offered."""
    peak = 1 + 4.5 * (hearts / MOST_HEARTS) ** 0.7
    weights = [max(0, 2.6 - abs(quality - peak)) for quality in range(1, 8)]
    percents = [round(100 * weight / sum(weights)) for weight in weights]
    percents[round(peak) - 1] += 100 - sum(percents)
    chances = {f"WantedChance{quality}": percent / 100 for quality, percent in enumerate(percents, 1)}
    return {"HeartNum": hearts, **chances, "WantedDailyNum": 3 + sum(hearts >= step for step in (10, 35, 80))}


def tables():
    # A level costs 7.5% more than the last, or 6.1 times as much every 25 levels. Damage grows slower than
    # that, so every run ends at a wall which the next run's artifacts move.
    levels = milestones(PLAYER_CURVE, {1: 1, 20: 2, 30: 2, 50: 2, 75: 2}, 25, 1.8, 10000)
    for curve, early in COMPANION_CURVES.items():
        levels += milestones(curve, early, 25, 1.8, 3000)

    favor = [(0, 1), (4, 2), (10, 3), (20, 4), (35, 6), (60, 8), (100, 11), (160, 15), (250, 20), (400, 30)]
    return {
        "TableHeroLevel": levels,
        # Group 3 is for the two special talents, which grow with progress instead of points.
        "TableTalentCostType": talent_costs(1, [1, 1, 2, 2, 3, 3, 4, 4, 5])
        + talent_costs(2, [1 + level // 4 for level in range(2, 21)]),
        "TableAutoLevelUp": [
            {"Level": level, "Cost": level * (level + 1) // 2, "Value": round(0.45 + 0.05 * level, 2)}
            for level in range(1, 11)
        ],
        "TableFavor": [
            {"FavorLevel": level, "FavorEXP": exp, "EffectBonus": bonus} for level, (exp, bonus) in enumerate(favor, 1)
        ],
        # The odds window also shows the row for one heart more than the party has.
        "TableWantedRandom": [wanted_odds(hearts) for hearts in range(MOST_HEARTS + 2)],
        "TableWorldBossAtk": [{"BossIndex": 1 + 10 * step, "Attack": 400 + 20 * step} for step in range(12)],
    }
