#pragma once

#include <deque>

#include "contracts/RewardRecords.h"
#include "contracts/UIId.h"
#include "playerdata/IUserComp.h"

// The gain notices that wait for the screen to be free. Only their counter is saved.
class CompMessage : public UserComp<CompMessage> {
public:
    static constexpr std::string_view Key = "CompMessage";

    int messageId = 0;
    int lastSendId = 0;
    RECORD_FIELDS(messageId, lastSendId)

    void Add(DataMsgInfo info);
    bool HasMsgType(PropertyType type) const;
    bool Waiting() const { return !_msgs.empty(); }
    // A notice waits and the screen is free for it, or will be once the window `going` has gone: it opens next.
    bool Due(UIId going = UIId::None) const;
    // Opens the window of the oldest notice, unless another notice is showing or the main window is not.
    void PopMessage();

private:
    void AfterLoad() override { lastSendId = 0; }

    std::deque<DataMsgInfo> _msgs;
};
