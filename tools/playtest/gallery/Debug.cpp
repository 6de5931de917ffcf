/*
 * Registers two gallery pictures, each of a debugging window opened by its id through UiPort.
 */
#include "contracts/UiPort.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {

namespace {

const Register<Exhibit> debug({"debug", [](Session&) { UiPort::I().ShowUI(UIId::DebugUI); }});
const Register<Exhibit> hideHud({"debug-hud", [](Session&) { UiPort::I().ShowUI(UIId::DebugVedioSetting); }});

}  // namespace

}  // namespace playtest
