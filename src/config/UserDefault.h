#pragma once

#include "config/Constants.h"

#include <string>
#include <vector>

// The values a new player starts with.
struct UserDefault : Constants<UserDefault> {
    static constexpr std::string_view Section = "UserDefault";

    std::string DefaultAccount = "HeroDefault";  // account name used when the login account is empty
    int PlayerHeroId = 10000;                    // TableHero.ID of the player hero
    int Diamond = 0;                             // unused
    int HeadId = 100001;                         // head portrait of a new player
    int VipHeadId = 110001;                      // head portrait granted when any VIP right is unlocked

    RECORD_FIELDS(DefaultAccount, PlayerHeroId, Diamond, HeadId, VipHeadId)
};
