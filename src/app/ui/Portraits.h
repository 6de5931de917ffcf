#pragma once

#include <string>

// The picture of a player's portrait. An id that this version does not know gets the first.
std::string HeadPortraitIcon(int headId);
std::string OwnPortraitIcon();
