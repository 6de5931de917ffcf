/*
 * Builds the reminder plan from the notification table and the state of the game. Events lead to
 * RefreshNotice, which cancels everything, asks TimesOf for the moments of each row and passes
 * them to SendNotification. That moves each moment into the daytime and hands it to
 * platform::Reminders. Test reminders take a side path through _debugMsgs, and the next refresh
 * wipes them.
 */
#include "online/services/NotificationMgr.h"

#include <utility>

#include "contracts/GameEvent.h"
#include "contracts/LocalKey.h"
#include "contracts/UIEvent.h"
#include "contracts/UserEvent.h"
#include "core/BEventMgr.h"
#include "core/BStorage.h"
#include "core/TimeUtil.h"
#include "engine/base/OrderedMap.h"
#include "model/Calculation.h"
#include "model/features/wanted/CalcWanted.h"
#include "platform/Reminders.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

constexpr int morningHour = 9;
constexpr int nightHour = 21;

// Moves a time only forward, into the hours from 9 to 21: 22:30 becomes 9:00 the next day, 6:00
// becomes 9:00 the same day, and 20:59 stays.
DateTime InDaytime(DateTime time) {
    if (time.Hour() >= nightHour) return TimeUtil::GetNextDay(time).AddHours(morningHour);
    return time.Hour() < morningHour ? time.Date().AddHours(morningHour) : time;
}

void Schedule(const TableNotification& cfg, DateTime time) {
    // Planning works in the player's local time, which the daytime rule needs; only here does it
    // become UTC ticks counted from initTime.
    platform::Reminders::I().Schedule({(time.ToUniversalTime() - TimeUtil::initTime).Ticks(),
                                       NotificationMgr::ParseEmoji(cfg.Title()),
                                       NotificationMgr::ParseEmoji(cfg.Desc())});
}

}  // namespace

void NotificationMgr::Init() {
    BEventMgr& events = BEventMgr::I();
    for (std::string_view name : {UserEvent::HeroRevive, UserEvent::FreshWanted, UserEvent::StartWanted,
                                  UserEvent::RecieveWanted, GameEvent::StageChange, UIEvent::UpdateWantedItem}) {
        events.addEvent(name, this, &NotificationMgr::RefreshNotice);
    }
    events.addEvent(GameEvent::BonusChange, this, &NotificationMgr::OnBonusChange);
}

void NotificationMgr::OnBonusChange(BonusType type) {
    // The comparison relies on the order of BonusType: whatever is declared between these two also
    // triggers a refresh.
    if (type >= BonusType::OfflineFloorMax && type <= BonusType::OfflineFloorSpeedPercent) RefreshNotice();
}

void NotificationMgr::RefreshNotice() {
    // Leaves before cancelling, so with the switch off an existing plan stays until
    // CancalAllNotice is called.
    if (!PlayerUtil::I().HasUser() || !BStorage::I().getBool(LocalKey::PUSH, true)) return;
    CancalAllNotice();
    bool signInPlanned = false;
    for (const TableNotification& row : DataCache::GetTable<TableNotification>()) {
        const auto type = NotificationType(row.NoticeType);
        // Only the first sign-in row is used. Each would get the same moment, and the player would
        // see several reminders at once.
        if (type == NotificationType::SignIn && std::exchange(signInPlanned, true)) continue;
        for (DateTime time : TimesOf(type)) SendNotification(row, time);
    }
}

std::vector<DateTime> NotificationMgr::TimesOf(NotificationType type) const {
    Calculation& game = Calculation::I();
    std::vector<DateTime> times;
    if (type == NotificationType::SignIn && game.CheckFuncOpen(FuncType::SignIn)) {
        // 12.5 hours into tomorrow, so 12:30.
        times.push_back(TimeUtil::GetNextDay().AddHours(12.5));
    } else if (type == NotificationType::Offline) {
        // Counted from now, so every refresh pushes it back until three days pass without one.
        times.push_back(DateTime::Now().AddDays(3));
    } else if (type == NotificationType::MaxLayer && game.ReviveNum() >= 1) {
        const int seconds = game.GetOfflineStageFowardNeedSeconds(game.CurrentStage(), game.HistoryStage());
        // Below one second there is no distance left to catch up, so no reminder is planned.
        if (seconds >= 1) times.push_back(DateTime::Now().AddSeconds(seconds));
    } else if (type == NotificationType::Wanted) {
        // Until its reward is collected, so that a bounty that comes home in the night is still told of next morning.
        for (const CalcWanted* task : game.GetWantedList()) {
            if (task->HoldsHeroes()) times.push_back(task->startTime.AddSeconds(task->cfgWantedQuality->Duration));
        }
    }
    return times;
}

void NotificationMgr::CancalAllNotice() {
    _debugMsgs.clear();
    platform::Reminders::I().CancelAll();
}

void NotificationMgr::SendNotification(const TableNotification& cfg, DateTime time, bool debug) {
    // Must come before InDaytime, which could otherwise try to move the last possible date to a
    // later morning.
    if (time == DateTime::MaxValue()) return;
    // Shifted before the check against now: a bounty that ended at 2:00, seen at 8:00, becomes
    // 9:00 and is still planned. The other order would drop it.
    time = InDaytime(time);
    if (time <= DateTime::Now()) return;
    if (!debug) return Schedule(cfg, time);

    // Keeps a pointer to the row, which must therefore outlive the entry.
    _debugMsgs.push_back({time, &cfg});
    SendDebugMsgs();
}

void NotificationMgr::SendDebugMsgs() {
    std::erase_if(_debugMsgs, [](const NoticeMsg& test) { return test.time <= DateTime::Now(); });
    platform::Reminders::I().CancelAll();
    // The cancel above also dropped earlier test reminders, so all that are still ahead are
    // scheduled again.
    for (const NoticeMsg& test : _debugMsgs) Schedule(*test.cfg, test.time);
}

std::string NotificationMgr::ParseEmoji(std::string text) {
    const size_t open = text.find('<'), close = text.find('>');
    // A missing '<' gives npos, the largest size_t, so the second test catches it too. A '>' ahead
    // of the first '<' also leaves the text unchanged.
    if (close == text.npos || open >= close) return text;

    const engine::OrderedMap<std::string_view, std::string_view> emoji{
        {"<bell>", "🔔"}, {"<gift>", "🎁"}, {"<coin>", "💰"}, {"<sword>", "⚔"}, {"<scroll>", "📜"}};
    const std::string token = text.substr(open, close - open + 1);
    // Only the token found first is replaced: "<bell> Hi <bell> <coin>" becomes "🔔 Hi 🔔 <coin>".
    // The loop ends because no replacement contains the token.
    for (size_t at = open; at != text.npos; at = text.find(token, at))
        text.replace(at, token.size(), emoji.ValueOr(token));
    return text;
}
