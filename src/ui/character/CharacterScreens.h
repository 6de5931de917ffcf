#pragma once

// Each adds one feature's windows and components to FGUIConfig.
void RegisterRoleScreens();
void RegisterReviveScreens();
void RegisterHeroInfoScreens();
void RegisterFavorScreens();
void RegisterArtifactScreens();
void RegisterSmelterScreens();
