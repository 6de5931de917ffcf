#pragma once

#include <gmock/gmock.h>

#include <set>

#include "config/Constants.h"
#include "contracts/UiPort.h"
#include "core/BEventMgr.h"
#include "core/BStorage.h"
#include "engine/base/WallClock.h"
#include "model/Calculation.h"
#include "playerdata/Comps.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"

// Stands where the windows would, and notes what was asked of them.
struct RecordingUi : UiPort {
    void ShowUI(UIId id, std::any param) override { shown.emplace_back(id, std::move(param)); }
    bool CheckUIOpen(UIId id) override { return open.contains(id); }
    void ShowTip(const std::string& tip) override { tips.push_back(tip); }

    std::set<UIId> open;
    std::vector<std::pair<UIId, std::any>> shown;
    std::vector<std::string> tips;
};

// The shipped tables and a simulated clock, at noon on 1 March 2027 in a zone one hour east. Nobody is logged in yet.
class PlayerFixture : public testing::Test, public engine::Owner {
protected:
    static constexpr std::string_view SaveKey = "hero_data_keyHeroDefault";

    PlayerFixture() {
        engine::WallClock::I().Simulate(1'803'898'800 * engine::WallClock::ticksPerSecond, 3600);
        LoadSettings();
        DataCache::LoadAll();
    }

    static PlayerUtil& Player() { return PlayerUtil::I(); }
    static Calculation& Model() { return Calculation::I(); }
    template <class Comp>
    static Comp& Saved() {
        return *Player().GetComp<Comp>();
    }

    // Stores a save made of these components' texts.
    static void Store(std::initializer_list<std::pair<std::string, std::string>> comps) {
        BStorage::I().setString(SaveKey, engine::ToJson(engine::OrderedMap<std::string, std::string>(comps)));
    }

    // The component as the next login would find it.
    template <class Comp>
    static Comp Stored() {
        UserData stored;
        stored.Load(BStorage::I().getString(SaveKey));
        return stored.GetComp<Comp>();
    }

    static void Away(double seconds) { engine::WallClock::I().Advance(seconds); }

    // Frames of one second each.
    static void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Away(1);
            BEventMgr::I().Update();
            Player().Update(1);
        }
    }

    // The payloads that `act` raises under that name.
    std::vector<std::any> Heard(std::string_view event, auto act) {
        std::vector<std::any> payloads;
        BEventMgr::I().Update();
        BEventMgr::I().addEvent(event, this, [&](const std::any& payload) { payloads.push_back(payload); });
        act();
        BEventMgr::I().Update();
        BEventMgr::I().removeEvent(event, this);
        return payloads;
    }

    RecordingUi& ui = UiPort::Wire<RecordingUi>();
};
