#pragma once

// Each adds one feature's windows and components to FGUIConfig.
void RegisterRoleScreens();
