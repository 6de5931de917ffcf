#pragma once

#include <string>
#include <vector>

#include "app/ui/IUICompBase.h"
#include "online/guild/GameUnion.h"
#include "ui/guild/SociatyMemberInfoPop.h"

namespace gui {
class List;
}

// What a guild is, at a glance: the player's own, or one they think of joining.
class SociatyInfo : public gui::Component {
public:
    void SetData(const GameUnion& guild);
    void InitSelfUnion();

private:
    void OnConstruct() override;
    void ShowLevel(int exp);
    void CopyId();

    std::string Id;
};

class SociatyMemberCell : public gui::Component {
public:
    void SetData(const UnionMember& member);
};

// A guild's members by rank, then by stage. It keeps copies: the guild may be gone by the time a row is pressed.
class SociatyMemberList : public gui::Component {
public:
    void SetData(const GameUnion& guild);
    void OnHide();

private:
    void OnConstruct() override;

    gui::List* list = nullptr;
    std::vector<UnionMember> listData;
    std::vector<SociatyMemberInfoParam> details;
};

// The members' page of the guild's window.
class Node_SociatyInfo : public UIComp<> {
public:
    void OnShown() override;
    void OnHide() override;

private:
    void OnConstruct() override;
    void Refresh();
    void Leave();
};
