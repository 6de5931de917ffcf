#include "main/Registry.h"

#include "app/AppScreens.h"

void RegisterScreens() {
    // One call for each feature, in any order.
    RegisterAppScreens();
}
