#pragma once

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Singleton.h"
#include "engine/base/NamedEnum.h"
#include "tables/BonusType.h"

struct TableNotification;

NAMED_ENUM(NotificationType, None, SignIn, Offline, MaxLayer, Wanted);

// Plans the reminders. The whole plan is dropped and made anew whenever something that it depends on changes.
// A desktop asks no permission for them, so there is no prompt: the player's switch, LocalKey::PUSH, alone decides.
class NotificationMgr : public BSingleton<NotificationMgr> {
public:
    void Init() override;

    bool NoticeEnable() const { return true; }
    // Does nothing while the switch is off.
    void RefreshNotice();
    void CancalAllNotice();

    // Plans one reminder, moved into the daytime; nothing when even that moment has passed. A developer's test
    // reminders replace the rest of the plan.
    void SendNotification(const TableNotification& cfg, DateTime time, bool debug = false);

    // Replaces the text's first token, such as "<bell>", wherever it stands; an unknown one by nothing.
    static std::string ParseEmoji(std::string text);

private:
    struct NoticeMsg {
        DateTime time;
        const TableNotification* cfg;
    };

    void OnBonusChange(BonusType type);
    void SendDebugMsgs();
    std::vector<DateTime> TimesOf(NotificationType type) const;

    std::vector<NoticeMsg> _debugMsgs;
};
