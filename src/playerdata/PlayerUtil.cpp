/*
 * Owns the logged-in player's save from login to logout and paces the work done on it. LoginUser
 * loads it from storage under the account's key; Update then drives the model each frame and,
 * about once a second, the save's own tick, the cloud's timer and the local write. An unforced
 * Save only sets flags, and TrySave writes once the interval is over. BindCloudData can swap the
 * whole save, so a reference into it must not be kept across calls.
 */
#include "playerdata/PlayerUtil.h"

#include "Version.h"
#include "config/GameConfig.h"
#include "config/UserDefault.h"
#include "contracts/DebugPort.h"
#include "contracts/LocalKey.h"
#include "contracts/OnlinePort.h"
#include "contracts/UIEvent.h"
#include "contracts/UiPort.h"
#include "core/BEventMgr.h"
#include "core/BLog.h"
#include "core/BStorage.h"
#include "core/FileHelper.h"
#include "core/Util.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "playerdata/CloudDataSaver.h"
#include "playerdata/SaveBackup.h"
#include "playerdata/comps/CompBase.h"
#include "playerdata/comps/CompHero.h"
#include "playerdata/comps/CompRecord.h"
#include "playerdata/comps/CompShop.h"
#include "tables/DataCache.h"
#include "tables/ShopTables.h"

namespace {

// A developer can play on from the save that came with a bug report.
std::string StoredSave(const std::string& key) {
    if (DebugPort::I().CheckDebug(DebugType::UseLocalData)) {
        const std::string reported = FileHelper::ReadFile(GameConfig::I().CACHE_FILE, true);
        if (!reported.empty()) {
            BLog::Log("使用的是上次存档数据！！！");
            return PlayerUtil::SaveInReport(reported);
        }
    }
    return BStorage::I().getString(key);
}

// What the top of a report says to whoever opens it.
constexpr std::string_view ReportAbout =
    "A copy of a player's progress in Downspire, to help find a fault. It holds no password, key or other secret.";

bool OwnsNoAdsRight(const CompShop& shop) {
    // The table names the type as text, hence the comparison with the enum's name. Without such a
    // row the answer is no.
    const auto* right = DataCache::GetTableData<TableVipRight>(
        [](const TableVipRight& row) { return row.RightType == engine::EnumName(VipRightType::NoAds); });
    return right && shop.CheckRightUnlocked(right->RightId);
}

}  // namespace

void PlayerUtil::LoginUser(std::string account) {
    currentAccount = account.empty() ? UserDefault::I().DefaultAccount : std::move(account);
    currentKey = std::string(LocalKey::DATA_KEY) + currentAccount;
    noAds = false;
    needSave = false;
    saveTimeInterval = 0;
    if (accountState == UserAccountState::None) accountState = UserAccountState::UnsignGameCenter_Unbind;
    // Deleted before StoredSave reads the key, so that nothing stored is found there.
    if (DebugPort::I().CheckDebug(DebugType::ClearData)) BStorage::I().deleteKey(currentKey);

    Calculation::I().InitData();
    UiPort::I().InitLongPressTip();

    const std::string stored = StoredSave(currentKey);
    data = std::make_shared<UserData>();
    // An unreadable save is backed up before play goes on, because the next ForceSave overwrites
    // what is stored under the key.
    if (!data->Load(stored)) BackUpSave(currentKey, stored);
    data->Login();

    // Not before data is loaded: this compares the account's cloud copy with it at once.
    CloudDataSaver::I().SetEnabled(true);
    OnlinePort::I().OnUserLogin();
    noAds = OwnsNoAdsRight(data->GetComp<CompShop>());
    UpdateShownHeros(true);
}

void PlayerUtil::LogoutUser() {
    if (HasUser()) {
        // The save is written while data and currentKey still stand; both are cleared below.
        data->LogOut();
        ForceSave();
    }
    needSave = false;
    saveTimeInterval = 0;
    data.reset();
    accountState = UserAccountState::None;
    currentKey.clear();
    CloudDataSaver::I().SetEnabled(false);
    OnlinePort::I().ClearUnion();
}

void PlayerUtil::Update(float dt) {
    if (HasUser()) {
        Calculation::I().UpdatePerFrame();
        DeltaPerSecond += dt;
        // Steps of 0.4 s reach 1.2 on the third frame: one tick, and the 0.2 left over is dropped.
        if (DeltaPerSecond >= 1) {
            // A long frame counts as one second: time away is paid for separately.
            DeltaPerSecond = 0;
            UpdatePerSecond();
        }
        UiPort::I().UpdateLongPressTip();
    }
    if (data) data->CheckMessage();
}

void PlayerUtil::UpdatePerSecond() {
    Calculation::I().UpdatePerSecond();
    data->UpdatePerSecond();
    // An upload writes the local save as well and clears needSave, so TrySave does not write it
    // again in the same second.
    CloudDataSaver::I().UpdatePerSecond(accountState);
    TrySave();
}

void PlayerUtil::OnUserChangeTime(double /*deltaSeconds*/) {
    if (!HasUser()) return;
    Calculation::I().OnTimeChange();
    Save();
}

void PlayerUtil::Save(bool force) {
    // A forced save leaves the cloud's dirty flag alone; only the path below sets it.
    if (force) return ForceSave();
    needSave = true;
    CloudDataSaver::I().SetDirty(true);
}

void PlayerUtil::TrySave() {
    // Counts while nothing has changed, too. With LocalDataSaveTime 10 and the last write 30 s
    // ago, a new change is written at the next tick.
    saveTimeInterval += 1;
    if (needSave && saveTimeInterval >= GameConfig::I().LocalDataSaveTime) ForceSave();
}

void PlayerUtil::ForceSave() {
    needSave = false;
    saveTimeInterval = 0;
    if (HasUser()) BStorage::I().setString(currentKey, data->ToJson());
}

void PlayerUtil::OnCloudDataSaved() {
    if (!HasUser()) return;
    data->GetComp<CompBase>().SetCloudSyncTime(DateTime::Now());
    ForceSave();
}

void PlayerUtil::BindCloudData(std::shared_ptr<UserData> cloudData) {
    if (!cloudData || !HasUser()) return;
    // Until the next login the old model would go on ticking, and write its state into the new save.
    data->LogOut();
    data = std::move(cloudData);
    accountState = UserAccountState::SignGameCenter_Bind_Same;
    // Writes under the unchanged currentKey, so the cloud's save replaces the local one in
    // storage.
    OnCloudDataSaved();
}

// Plain text, each part of the save laid out as an object, so that a player can see what it holds.
bool PlayerUtil::OutPutData() {
    if (!HasUser()) return false;
    try {
        using engine::JsonValue;
        const JsonValue save = JsonValue::Parse(data->ToJson());
        JsonValue::Object parts;
        // A part kept as JSON text inside a string is parsed into a value of its own; if that
        // fails, it throws and no report is written.
        for (const auto& [name, part] : save.Members())
            parts.push_back({name, part.IsString() ? JsonValue::Parse(part.AsString()) : part});
        const JsonValue report(JsonValue::Object{
            {"about", JsonValue(std::string(ReportAbout))},
            {"version", JsonValue(std::string(applicationVersion))},
            {"written", JsonValue(DateTime::Now().ToString())},
            {"save", JsonValue(std::move(parts))},
        });
        // The same file that StoredSave reads back when UseLocalData is on.
        FileHelper::WriteFile(GameConfig::I().CACHE_FILE, report.Indented() + "\n", true, true);
        return true;
    } catch (const std::runtime_error& error) {
        engine::LogInfo("the report cannot be written: {}", error.what());
        return false;
    }
}

// Reports of older versions hold the save enciphered.
std::string PlayerUtil::SaveInReport(const std::string& text) {
    try {
        const engine::JsonValue report = engine::JsonValue::Parse(text);
        if (const engine::JsonValue* save = report.Find("save")) return save->Text();
    } catch (const engine::JsonError&) {
    }
    // Reached by text that is not JSON and by JSON without a save member.
    return Util::Decrypt(text, GameConfig::I().CipherKey);
}

void PlayerUtil::PushMessage(PropertyType tp, BigNumber count, int propId, std::vector<IdNum> rewardList) {
    // Needs a logged-in user: data is used unchecked here, as in the methods down to
    // RecordMonster.
    data->PushMessage(tp, count, propId, std::move(rewardList));
}

void PlayerUtil::PushMessage(DataMsgInfo message) { data->PushMessage(std::move(message)); }

int64_t PlayerUtil::RecordGameData(RecordGameDataType type, int count, BigNumber gold) {
    return data->GetComp<CompRecord>().UpdateGameData(type, count, gold);
}

void PlayerUtil::RecordMonster(MonsterType monType) {
    // A boss adds to this total and to its own count below.
    RecordGameData(RecordGameDataType::KilledEnemyCount);
    switch (monType) {
        case MonsterType::Boss: RecordGameData(RecordGameDataType::KilledBossCount); break;
        case MonsterType::Chest: RecordGameData(RecordGameDataType::KilledBoxCount); break;
        case MonsterType::Skip: RecordGameData(RecordGameDataType::KilledJumpCount); break;
        case MonsterType::MpMonster: RecordGameData(RecordGameDataType::KilledMpCount); break;
        default: break;
    }
}

void PlayerUtil::UpdateShownHeros(bool withClear) {
    if (!HasUser()) return;
    if (withClear) shownHeros.clear();

    auto& model = Calculation::I();
    auto& saved = data->GetComp<CompHero>();
    const BigNumber gold = model.CurrentCacheGold();
    const bool firstHireIsPending = model.HasGuide(GuideType::UnlockHero);
    // Read after the clear, so refilling an emptied list, as at login, sends no event; growth from
    // 3 to 4 does.
    const size_t shownBefore = shownHeros.size();
    for (const CalcHero& hero : model.Heros.Heros) {
        if (firstHireIsPending && !shownHeros.empty()) break;
        const bool justShown = RecordLists::AddOnce(shownHeros, hero.intId);
        if (saved.AddShownHero(hero.intId)) Save();
        // The list runs up to the first hero that gold cannot pay for, that one included. With 60
        // gold and locked heroes at 10, 50, 200 and 900, it ends at 200. A hero already unlocked
        // does not end it while the list is being filled anew.
        if (hero.UnlockCost() > gold && !(justShown && hero.IsUnlocked())) break;
    }
    if (shownBefore > 0 && shownHeros.size() > shownBefore) BEventMgr::I().dispatchEvent(UIEvent::AddDisplayableHero);
}

bool PlayerUtil::IsHeroVisible(int heroId) const { return RecordLists::Contains(shownHeros, heroId); }
