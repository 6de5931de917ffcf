#pragma once

#include <string>
#include <vector>

#include "app/ui/IUICompBase.h"
#include "online/guild/ChatMgr.h"

namespace gui {
class List;
class TextInput;
}  // namespace gui
class BtnCooldown;

class ChatCell : public gui::Component {
public:
    virtual void SetData(const UnionMsg& message) = 0;
};

// What a member said.
class ChatCell_User : public ChatCell {
    void OnConstruct() override;
    void SetData(const UnionMsg& message) override;
    void OpenSender();

    std::string uid;
};

// Somebody came, went, rose or fell.
class ChatCell_Tips : public ChatCell {
    void SetData(const UnionMsg& message) override;
};

// The guild's new level, and the technology that it brings.
class ChatCell_Tech : public ChatCell {
    void SetData(const UnionMsg& message) override;
};

// The chat page of the guild's window.
class Node_Chat : public UIComp<> {
public:
    void OnShown() override;
    void Update(float dt) override;

private:
    void OnConstruct() override;
    void UpdateInfo();
    void UpdateChatList();
    void Send();

    gui::List* list = nullptr;
    gui::TextInput* input = nullptr;
    BtnCooldown* send = nullptr;
    std::vector<UnionMsg> listData;
};
