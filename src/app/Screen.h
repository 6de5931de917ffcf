#pragma once

// What the source file of nearly every screen needs.
#include "app/ui/FGUIConfig.h"
#include "app/ui/PopWindow.h"
#include "app/ui/UICommonFunc.h"
#include "app/ui/UIManager.h"
#include "contracts/UIEvent.h"
#include "contracts/UserEvent.h"
#include "core/BLocalization.h"
#include "engine/gui/Gui.h"
