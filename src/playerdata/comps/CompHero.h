#pragma once

#include "playerdata/IUserComp.h"

// The companions of this run, and the handbook of all that were ever hired.
class CompHero : public UserComp<CompHero> {
public:
    static constexpr std::string_view Key = "CompHero";

    std::vector<HeroInfo> friendList;
    std::vector<int> shownList;  // already shown in the hire list
    std::vector<int> HandbookList;
    ::NewHeroInfo NewHeroInfo;
    RECORD_FIELDS(friendList, shownList, HandbookList, NewHeroInfo)

    HeroInfo* GetFriendInfo(int friendId) { return RecordLists::FindBy(friendList, &HeroInfo::heroId, friendId); }
    const std::vector<HeroInfo>& GetFriendList() const { return friendList; }
    int GetFriendCount() const { return static_cast<int>(friendList.size()); }

    // The caller makes sure that the hero is not hired yet.
    void UnlockFriendHero(int friendId);
    void RemoveFriend(int friendId) { RecordLists::RemoveBy(friendList, &HeroInfo::heroId, friendId); }
    // These are false for a hero who is not hired.
    bool UpgradeFriendHero(int friendId, int addLevel);
    bool EvolveHero(int friendId) { return UpgradeFriendHero(friendId, 1); }
    bool RebornHero(int friendId);
    void AddSkill(int skillId, int heroId);

    void ChangeShowToTopState(int heroId);
    // Clears every new mark.
    void ShowAllHero();
    bool AddShownHero(int heroId) { return RecordLists::AddOnce(shownList, heroId); }
    ::NewHeroInfo& GetNewHeroId() { return NewHeroInfo; }
    void OpenHandbook() { NewHeroInfo.IsOpen = true; }

    void OnRevive(int stage) override;

private:
    void AfterLoad() override;
};
