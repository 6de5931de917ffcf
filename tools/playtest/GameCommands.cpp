/*
 * Gives playtest scripts their commands for steering the game from within, and builds the parties
 * and the veteran's save that benches start from. Most of the work goes through the game's own
 * actions and developer commands, which act on the one running game, so the order of calls
 * matters. After a restart the game has to load again, and WaitUntilReady must come before
 * anything that needs the player's data.
 */
#include "tools/playtest/GameCommands.h"

#include "actions/ActionUtil.h"
#include "app/ui/UIWindow.h"
#include "contracts/DebugPort.h"
#include "contracts/UiPort.h"
#include "debug/CalcDebug.h"
#include "debug/DebugMgr.h"
#include "engine/base/WallClock.h"
#include "engine/gui/Root.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "tools/playtest/Neighbours.h"
#include "tools/playtest/Script.h"

namespace playtest {

namespace {

template <class Enum>
Enum Named(const std::string& name) {
    if (const auto value = engine::ParseEnum<Enum>(name)) return *value;
    // A misspelt name in a script stops the run here instead of being passed over.
    throw std::runtime_error("there is no " + name);
}

void Gm(GmType cmd, int number) { ActionUtil::SendGM(cmd, std::to_string(number)); }

// Sends the command for the first rows of a table.
template <class Row>
void GmForRows(GmType cmd, size_t count, size_t stride = 1) {
    const auto& rows = DataCache::GetTable<Row>();
    // The count is of rows sent, not of rows passed: 14 with a stride of 3 sends rows 0, 3, 6 and
    // so on to 39. A shorter table simply ends the loop early.
    for (size_t i = 0; i < count && i * stride < rows.size(); ++i) Gm(cmd, rows[i * stride].Key());
}

void Equip() {
    GmForRows<TableEquipment>(GmType::AddEquip, 14, 3);
    GmForRows<TableSuit>(GmType::AddSuit, 2);
    // Goes through whatever the bag holds by now, so the pieces must have been added first.
    for (const CalcEquip* piece : Calculation::I().GetBagEquipList()) ActionUtil::EquipPutOn(piece->identityId);
}

const Register<Command> ready({"ready", "", [](Session& session, Words&) { WaitUntilReady(session); }});
const Register<Command> veteran({"veteran", "", [](Session& session, Words&) { BecomeVeteran(session, Gating::On); }});
const Register<Command> neighbours({"neighbours", "", [](Session& session, Words&) { SettleAmongGuilds(session); }});
const Register<Command> member({"member", "NAME [LINE]", [](Session& session, Words& words) {
                                    const std::string name = words.Word();
                                    JoinAsAnotherPlayer(session, name, words.Rest());
                                }});

const Register<Command> reopen({"reopen", "", [](Session& session, Words&) {
                                    session.Restart();
                                    WaitUntilReady(session);
                                }});

const Register<Command> flag({"flag", "NAME [off]", [](Session&, Words& words) {
                                  const auto type = Named<DebugType>(words.Word());
                                  // Anything but "off" turns the flag on, a missing word included.
                                  // There is no wait for loading, so a script can set a flag and
                                  // then restart for the game to come up with it.
                                  DebugPort::I().SetDebugValue(type, words.Rest() != "off");
                              }});

// A developer's game: the floating button that leads to the debug window, which a player never sees.
const Register<Command> developer({"developer", "", [](Session& session, Words&) {
                                       DebugMgr::I().showsButton = true;
                                       DebugMgr::I().SwitchDebugBtn(true);
                                       session.Step();
                                   }});

const Register<Command> gm({"gm", "NAME [TEXT]", [](Session& session, Words& words) {
                                // The name is checked before the wait, so a wrong one fails at
                                // once. The short wait afterwards gives the game some frames to
                                // act before the script's next line.
                                const auto cmd = Named<GmType>(words.Word());
                                WaitUntilReady(session);
                                ActionUtil::SendGM(cmd, words.Rest());
                                session.Wait(0.1);
                            }});

// Sets the inspector's switches, if any are given, and prints all that it shows.
const Register<Command> inspect({"inspect", "[JSON]", [](Session& session, Words& words) {
                                     CalcDebug& inspector = CalcDebug::I();
                                     if (!words.Done())
                                         engine::ReadJson(engine::JsonValue::Parse(words.Rest()), inspector);
                                     session.Wait(0.1);
                                     Report("inspector", engine::ToJson(inspector));
                                 }});

// The player sets the device's clock while the game runs.
const Register<Command> setClock({"clock", "SECONDS", [](Session& session, Words& words) {
                                      engine::WallClock::I().Advance(words.Number());
                                      session.Step();
                                  }});

}  // namespace

std::set<UIId> OpenWindows() {
    std::set<UIId> open;
    for (const gui::Widget* child : gui::Root::I().Children()) {
        // Only windows directly under the root are counted; other widgets there fail the cast and
        // are passed over.
        if (const auto* window = dynamic_cast<const UIWindow*>(child)) open.insert(window->uiId());
    }
    return open;
}

void WaitUntilReady(Session& session) {
    const auto ready = [&session] { return !session.Loading(); };
    // A game already loaded returns without spending any game time, so this can be called freely
    // before a command. Only a real wait is followed by the extra half second for the screen to
    // settle.
    if (ready()) return;
    if (!session.WaitUntil(ready, 60)) throw std::runtime_error("the game does not finish loading");
    session.Wait(0.5);
}

void HireParty(Session& session, int companions, int levels) {
    // Gold is granted before anything is upgraded or unlocked, and reset at the end so that the
    // hoard does not stay with the party.
    ActionUtil::SendGM(GmType::AddGold, "1E+300");
    session.Wait(2);
    Gm(GmType::PlayerUpgrade, levels);
    for (const TableActiveSkill& skill : DataCache::GetTable<TableActiveSkill>())
        ActionUtil::DoSkillUnlock(skill.Key(), skill.Owner);
    for (const TableHero& hero : DataCache::GetTable<TableHero>()) {
        // A hero without info is skipped before the count is touched, so it takes no companion's
        // place. Levels drop by 12 ahead of each hire: 12 companions from 400 get 388, 376 and so
        // on down to 256. Keep `levels` above 12 times the companions, or the last ones fall to
        // zero or below.
        if (Calculation::I().GetHeroInfo(hero.ID) && companions-- > 0)
            ActionUtil::DoFriendUnlock(hero.ID, levels -= 12);
    }
    ActionUtil::SendGM(GmType::ResetGold);
}

void BecomeVeteran(Session& session, Gating gating) {
    // Set before the restart, so that the game already starts with the guide closed.
    if (gating == Gating::Off) DebugPort::I().SetDebugValue(DebugType::CloseGuide, true);
    session.Restart();
    WaitUntilReady(session);
    // Someone who has played for weeks has read the comic and tapped the tower.
    if (UiPort::I().CheckUIOpen(UIId::CarToonUI))
        PlayScript(session,
                   "tapuntil 375 600 60 CarToonUI ended 1\nclick CarToonUI/btn_start\ntapuntil 375 600 10 MainUI "
                   "visible true\ntap 375 600");

    // The first life: a strong party goes deep and revives, which gives the save a past run. The
    // second life below is weaker and stops higher up.
    HireParty(session, 12, 400);
    Gm(GmType::SkipStage, 219);
    session.Wait(1);
    ActionUtil::DoHeroRevive();
    session.Restart();
    WaitUntilReady(session);

    HireParty(session, 8, 330);
    // The command takes a number of stages to skip, not a target, so the current stage is
    // subtracted: from stage 1 it skips 122 to arrive at 123.
    Gm(GmType::SkipStage, 123 - Calculation::I().CurrentStage());
    // Emptied first, so that Equip puts on only the pieces it adds itself.
    ActionUtil::SendGM(GmType::ResetEquipBag);
    Equip();
    GmForRows<TableArtifact>(GmType::AddArtifact, 8, 4);
    GmForRows<TablePet>(GmType::AddPet, 6);
    GmForRows<TableItem>(GmType::AddItem, 6);
    // Each pass sends the same 12 rows, so every one of those foods is added three times.
    for (int portion = 0; portion < 3; ++portion) GmForRows<TableFood>(GmType::AddFood, 12);
    Gm(GmType::AddDiamond, 25000);
    Gm(GmType::AddArtifactPoint, 4800);
    Gm(GmType::AddEquipCoin, 3200);
    Gm(GmType::AddTalentPoint, 20);
    Gm(GmType::AddLuckyBagNum, 150);
    session.Wait(0.1);
    // The last restart makes the caller begin with a game loaded from the finished save, not with
    // one still showing the changes made to it.
    session.Restart();
    WaitUntilReady(session);
}

}  // namespace playtest
