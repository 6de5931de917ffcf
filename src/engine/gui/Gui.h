#pragma once

// The whole toolkit, for screens. docs/ui.md describes it and its packages.
#include "engine/gui/Button.h"
#include "engine/gui/Component.h"
#include "engine/gui/Controller.h"
#include "engine/gui/Dropdown.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/gui/List.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"
#include "engine/gui/Text.h"
#include "engine/gui/TextInput.h"
#include "engine/gui/Transition.h"
#include "engine/gui/Window.h"
