#include "main/Registry.h"

#include "app/AppScreens.h"
#include "ui/character/CharacterScreens.h"

void RegisterScreens() {
    // One call for each feature, in any order.
    RegisterAppScreens();
    RegisterRoleScreens();
}
