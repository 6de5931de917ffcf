#pragma once

#include <string>

#include "app/ui/PopWindow.h"
#include "engine/base/Signal.h"

class GameUnion;
struct NetUserInfoRep;
struct UnionMember;

// A member, and the guild they were seen in.
struct SociatyMemberInfoParam {
    static SociatyMemberInfoParam Of(const GameUnion& guild, const UnionMember& member);

    std::string Id;
    int Head = 0;
    std::string Name;
    std::string SociatyId;
    int SociatyIcon = 0;
    std::string SociatyName;
    UnionPosition Position = UnionPosition::None;
};

class MemberInfoCell : public gui::Component {
public:
    void SetData(std::string_view key, const std::string& value);
};

// A button that unfolds the ranks that the player may give.
class Btn_Jobs : public gui::Component {
public:
    void ShowJobs(bool unfolded);
    // Marks the member's rank.
    void SetSelectJob(UnionPosition member);
    // The player's own rank limits the choices.
    void SetJob(UnionPosition player);

    engine::Signal<UnionPosition> chosen;

private:
    void OnConstruct() override;
    void ChangeShowJobs();
};

// One member's progress. Those who outrank the member may also expel or appoint them here.
class SociatyMemberInfoPop : public PopWindow {
    enum Actions { NoActions, ExpelOnly, ExpelAndAppoint };

    void OnInit() override;
    void OnShown() override;

    void ShowHeader();
    void ShowActions();
    void ShowFigures(const NetUserInfoRep& user);
    void OnAssigned(const UIParam::AssignMemberResp& change);
    void Appoint(UnionPosition position);
    void Expel();

    SociatyMemberInfoParam member;
};
