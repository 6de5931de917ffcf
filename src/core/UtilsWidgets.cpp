// Apart from the other helpers, so that what has no interface does not link the toolkit.
#include "core/Utils.h"
#include "engine/gui/Widget.h"

engine::Vec2 Utils::LocalToGRoot(const gui::Widget* obj) { return obj->LocalToRoot(); }

bool Utils::FguiShiny(gui::Widget* uiObj, bool enable) {
    if (uiObj) uiObj->SetShining(enable);
    return uiObj != nullptr;
}
