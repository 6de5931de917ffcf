#pragma once

#include <optional>
#include <vector>

#include "app/ui/PopWindow.h"
#include "online/guild/GameUnion.h"

// The windows of a player without a guild. All of them close once the player has one.

class BtnCooldown;

// The three ways in: the list, a search, and founding a guild.
class SociatyMenuPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
};

// A window that looks a guild up and opens its preview.
class GuildLookupPop : public PopWindow {
protected:
    void ListenForGuild();
};

class SociatyRanItem : public gui::Component {
public:
    void SetData(const NetBaseUnionRep& guild);
};

// The guilds that the server suggests. It asks by itself only the first time.
class SociatyRankPop : public GuildLookupPop {
    void OnInit() override;
    void OnShown() override;
    void OnUnionList(const std::vector<NetBaseUnionRep>& guilds);

    std::vector<NetBaseUnionRep> listData;
    bool AlreadyInit = false;
};

// Looks a guild up by its ID. What was typed stays there while the game runs, until a guild is joined.
class SociatyFindPop : public GuildLookupPop {
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    void Search();

    BtnCooldown* submit = nullptr;
};

// A guild seen from outside. It is opened with its NetGameUnionRep.
class SociatyJoinPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    void OnMemberList(const std::vector<NetBaseMemberRep>& members);
    void Join();

    std::optional<GameUnion> gameUnion;
};
