#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "contracts/RewardRecords.h"
#include "core/DateTime.h"

class IUserComp;

// The components in the order in which a new save lists them and hooks reach them.
using UserComps =
    std::tuple<class CompMessage*, class CompBase*, class CompStage*, class CompPlayer*, class CompSkill*,
               class CompCash*, class CompHero*, class CompArtifact*, class CompItem*, class CompDiamondSkill*,
               class CompRecord*, class CompSignIn*, class CompFairy*, class CompShop*, class CompGuide*,
               class CompDailyTask*, class CompMainTask*, class CompEquip*, class CompActivity*, class CompPet*,
               class CompSetting*, class CompDiamondShop*, class CompHeroFavor*, class CompWorldActivity*,
               class CompWanted*, class CompTalent*, class CompSuitPack*, class CompSociaty*>;

// A player's whole progress. It is stored as one JSON object that holds each component's own JSON text as a string.
class UserData {
public:
    UserData();
    ~UserData();

    // Marks the component for the next save, so fetch it afresh for every change.
    template <class T>
    T& GetComp() {
        T& comp = *std::get<T*>(byType);
        comp.SetDirty(true);
        return comp;
    }

    // Whatever is missing or unreadable takes its defaults. False when something was unreadable: the caller should
    // then keep the text, because the next save will not.
    bool Load(std::string_view content);
    void SetDefaultData();
    // Serialises only the components fetched since the last call. Members of other versions' components survive.
    const std::string& ToJson();

    // Builds the model from the components, then lets them catch up with the day.
    void Login();
    void LogOut();
    void Revive(int stage);
    void UpdatePerSecond();

    void PushMessage(PropertyType tp, BigNumber count, int propId, std::vector<IdNum> rewardList);
    void PushMessage(DataMsgInfo message);
    void CheckMessage();

private:
    struct Component {
        std::string_view key;
        std::unique_ptr<IUserComp> comp;
    };

    struct Member {
        std::string name;
        std::string json;
    };

    template <class T>
    void RegisterComp(T*& slot);
    template <class... Args>
    void RunHook(void (IUserComp::*hook)(Args...), Args... args);

    std::vector<Component> _comps;
    UserComps byType;
    DateTime _loginTime;           // of the login, or of the last day change since
    std::vector<Member> document;  // as last loaded or saved
    std::string preSavedString;
};
