// The script command "rewards": taps through the reward messages, and fails if there are none.

#include <algorithm>
#include <stdexcept>

#include "contracts/UiPort.h"
#include "tools/playtest/Script.h"

namespace playtest {

namespace {

bool RewardShown() {
    const auto windows = {UIId::CommonPop, UIId::CommonRewardPop, UIId::EquipPop, UIId::PetPop, UIId::ArtifactPop};
    return std::ranges::any_of(windows, [](UIId id) { return UiPort::I().CheckUIOpen(id); });
}

void TapThrough(Session& session, Words&) {
    if (!session.WaitUntil(RewardShown, 2)) throw std::runtime_error("no reward is shown");
    const double deadline = session.SecondsPlayed() + 90;
    do {
        if (session.SecondsPlayed() > deadline) throw std::runtime_error("the rewards do not end");
        session.Tap({375, 1200});
        session.Wait(0.4);
    } while (session.WaitUntil(RewardShown, 1.5));
}

const Register<Command> rewards({"rewards", "", TapThrough});

}  // namespace

}  // namespace playtest
