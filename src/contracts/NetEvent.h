#pragma once

#include <string_view>

// The guild client's answers to the guild windows. One without a payload named here carries none.
struct NetEvent {
    static constexpr std::string_view CreateUnion = "net_CreateUnion";
    static constexpr std::string_view JoinUnion = "net_JoinUnion";
    static constexpr std::string_view FindUnion = "net_FindUnion";  // NetGameUnionRep
    static constexpr std::string_view FindUser = "net_FindUser";    // NetUserInfoRep
    static constexpr std::string_view ChatList = "net_ChatList";
    static constexpr std::string_view SendChatMsg = "net_SendChatMsg";
    static constexpr std::string_view MemberList = "net_MemberList";  // vector<NetBaseMemberRep>
    static constexpr std::string_view UnionList = "net_UnionList";    // vector<NetBaseUnionRep>
    static constexpr std::string_view QuitUnion = "net_QuitUnion";
    static constexpr std::string_view UnionBaseInfoRefresh = "net_UnionBaseInfoRefresh";  // SetUnionInfoParam
    static constexpr std::string_view AssignMember = "net_AssignMember";                  // UIParam::AssignMemberResp
    static constexpr std::string_view KickMember = "net_KickMember";                      // string, the member's id
    static constexpr std::string_view FinishTask = "net_FinishTask";                      // FinishTaskParam
    static constexpr std::string_view UnionLvChange = "net_UnionLvChange";
};
