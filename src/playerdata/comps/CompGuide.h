#pragma once

#include "playerdata/IUserComp.h"

// The tutorial steps done, the functions opened, and what happens only once.
class CompGuide : public UserComp<CompGuide> {
public:
    static constexpr std::string_view Key = "CompGuide";

    bool hasLike = false;
    bool receiveReward = false;    // for rating the game
    bool receiveGpReward = false;  // for signing in to the game services
    std::vector<int> finishedGuide;
    std::vector<int> openedFunc;
    std::vector<std::string> noticeVersions;  // versions that have asked about notifications
    std::vector<int> eventIds;                // milestones reported to analytics
    RECORD_FIELDS(hasLike, receiveReward, receiveGpReward, finishedGuide, openedFunc, noticeVersions, eventIds)

    const std::vector<int>& GetFinishedGuideList() const { return finishedGuide; }
    const std::vector<int>& GetOpenedFuncList() const { return openedFunc; }
    bool GetReceiveReward() const { return receiveReward; }
    bool HasReceiveGpReward() const { return receiveGpReward; }

    void FinishGuide(GuideType guide) { RecordLists::AddOnce(finishedGuide, static_cast<int>(guide)); }
    void OpenFunc(FuncType func) { RecordLists::AddOnce(openedFunc, static_cast<int>(func)); }

    void LikeGame() { hasLike = receiveReward = true; }
    void ReciveGpReward() { receiveGpReward = true; }

    bool NeedNotice(const std::string& version) const { return !RecordLists::Contains(noticeVersions, version); }
    bool CheckEventFinish(int id) const { return RecordLists::Contains(eventIds, id); }
    // Both are true the first time only.
    bool NoticeTip(const std::string& version) { return RecordLists::AddOnce(noticeVersions, version); }
    bool FinishEvent(int id) { return RecordLists::AddOnce(eventIds, id); }
};
