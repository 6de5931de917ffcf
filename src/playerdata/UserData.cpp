/*
 * Holds the player's components and converts them to one JSON document and back. Load fills the
 * components and remembers each member of the text, Login hands them to the model and runs their
 * login hooks, and ToJson replaces the members whose components are dirty. GetComp and RunHook set
 * the dirty marks and ToJson clears them. The document and the last text stay in memory between
 * saves, so unchanged members are not serialised again.
 */
#include "playerdata/UserData.h"

#include "contracts/UserEvent.h"
#include "core/BEventMgr.h"
#include "engine/base/Log.h"
#include "model/Calculation.h"
#include "playerdata/Comps.h"
#include "playerdata/GameMessageLogic.h"
#include "playerdata/PlayerUtil.h"

namespace {

// A component is stored as a string holding its JSON, but one written out as an object is accepted too.
std::string ComponentText(const engine::JsonValue* member) {
    if (!member || member->IsNull()) return {};
    return member->IsString() ? member->AsString() : member->Text();
}

}  // namespace

UserData::UserData() {
    std::apply([this](auto&... slots) { (RegisterComp(slots), ...); }, byType);
}

UserData::~UserData() = default;

template <class T>
void UserData::RegisterComp(T*& slot) {
    auto comp = std::make_unique<T>();
    // The slot's raw pointer stays valid when _comps grows, because only the owning pointer moves
    // and not the component.
    slot = comp.get();
    _comps.push_back({T::Key, std::move(comp)});
}

template <class... Args>
void UserData::RunHook(void (IUserComp::*hook)(Args...), Args... args) {
    for (const auto& [key, comp] : _comps) {
        (*comp.*hook)(args...);
        // The hook's changes are not tracked one by one, so every component is marked and the next
        // save writes them all.
        comp->SetDirty(true);
    }
}

bool UserData::Load(std::string_view content) {
    // Defaults go in first, so a component whose text fails to parse still has them, and nothing
    // from an earlier load stays in the document.
    SetDefaultData();
    if (content.empty()) return true;

    engine::JsonValue json;
    try {
        json = engine::JsonValue::Parse(content);
        for (const auto& [name, value] : json.Members()) document.push_back({name, value.Text()});
    } catch (const engine::JsonError& error) {
        engine::LogInfo("the save cannot be read: {}", error.what());
        return false;
    }

    bool intact = true;
    for (const auto& [key, comp] : _comps) {
        try {
            comp->Parse(ComponentText(json.Find(key)));
        } catch (const engine::JsonError& error) {
            engine::LogInfo("parse {} error! -- {}", key, error.what());
            // The mark makes the next save replace the unreadable member with the component's
            // defaults.
            comp->SetDirty(true);
            intact = false;
        }
    }
    return intact;
}

void UserData::SetDefaultData() {
    for (const auto& [key, comp] : _comps) comp->SetDefaultData();
    document.clear();
    preSavedString.clear();
}

const std::string& UserData::ToJson() {
    // After a load there is no cached text yet, so the first call builds one even when no
    // component is dirty.
    bool changed = preSavedString.empty();
    for (const auto& [key, comp] : _comps) {
        auto member = std::ranges::find(document, key, &Member::name);
        if (member != document.end() && !comp->IsDirty()) continue;
        if (member == document.end()) member = document.insert(member, {std::string(key), {}});
        // The JSON is encoded twice, because a component's text is stored as a string: {"a":1}
        // becomes "{\"a\":1}".
        member->json = engine::ToJson(comp->ToJson());
        comp->SetDirty(false);
        changed = true;
    }
    if (!changed) return preSavedString;

    engine::JsonWriter writer;
    writer.BeginObject();
    for (const auto& [name, json] : document) {
        writer.Key(name);
        writer.Raw(json);
    }
    writer.EndObject();
    return preSavedString = writer.Take();
}

void UserData::Login() {
    // Setting this time also lets UpdatePerSecond start working.
    _loginTime = DateTime::Now();
    Calculation::I().SetData(this);
    RunHook(&IUserComp::FreshOnLogin);
}

void UserData::LogOut() {
    GameMessageLogic::Reset();
    Calculation::I().SetData(nullptr);
}

void UserData::Revive(int stage) { RunHook(&IUserComp::OnRevive, stage); }

void UserData::UpdatePerSecond() {
    // A save taken from the cloud waits for its login. A tick would count as a new day, and erase the time away.
    if (_loginTime == DateTime::MinValue()) return;

    for (const auto& [key, comp] : _comps) comp->UpdatePerSecond();
    if (!IsLaterDayThan(_loginTime)) return;

    // Taking the new time makes the day change run once: the first tick of a new day passes the
    // check above, and the next tick compares against that same day.
    _loginTime = DateTime::Now();
    RunHook(&IUserComp::OnDayChange);
    Calculation::I().OnDayChange(*this);
    BEventMgr::I().dispatchEvent(UserEvent::DayChange);
    PlayerUtil::I().Save();
}

void UserData::PushMessage(PropertyType tp, BigNumber count, int propId, std::vector<IdNum> rewardList) {
    PushMessage({.proType = tp, .propId = propId, .rewardCount = count, .RewardList = std::move(rewardList)});
}

void UserData::PushMessage(DataMsgInfo message) {
    auto& messages = GetComp<CompMessage>();
    // The server repeats a guild notice until it has been read.
    if (message.proType == PropertyType::Union && messages.HasMsgType(message.proType)) return;
    messages.Add(std::move(message));
}

// Runs every frame, so it must not mark the component.
void UserData::CheckMessage() { std::get<CompMessage*>(byType)->PopMessage(); }
