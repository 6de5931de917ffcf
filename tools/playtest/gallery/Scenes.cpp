// The battle in each of the tower's scenes, and in the arena.
#include "actions/ActionUtil.h"
#include "core/Format.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {

namespace {

Exhibit Scene(std::string_view name, int themeId) {
    return {Format("scene-{0}", name), Playing(Format("gm JumpTheme {0}", themeId)), 6};
}

const Register<Exhibit> cellars(Scene("cellars", 1001)), fungusCave(Scene("fungus-cave", 1002)),
    crypt(Scene("crypt", 1003)), iceVault(Scene("ice-vault", 1004)), forge(Scene("forge", 1005)),
    library(Scene("library", 1006)), drownedHalls(Scene("drowned-halls", 1007)), clockworks(Scene("clockworks", 1008));
const Register<Exhibit> arena({"scene-arena", [](Session&) { ActionUtil::ChallengeWorldBoss(0, 0); }, 8});

}  // namespace

}  // namespace playtest
