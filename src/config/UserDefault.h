#pragma once

#include "config/Constants.h"

#include <string>
#include <vector>

// The values a new player starts with.
struct UserDefault : Constants<UserDefault> {
    static constexpr std::string_view Section = "UserDefault";

    std::string DefaultAccount = "HeroDefault";
    int PlayerHeroId = 10000;
    int Diamond = 0;  // unused
    int HeadId = 100001;
    int VipHeadId = 110001;  // comes with the first VIP right

    RECORD_FIELDS(DefaultAccount, PlayerHeroId, Diamond, HeadId, VipHeadId)
};
