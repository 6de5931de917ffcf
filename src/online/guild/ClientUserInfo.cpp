/*
 * Keeps the player's server record and turns a removal or demotion found in its status into a
 * queued message.
 */
#include "online/guild/ClientUserInfo.h"

#include "core/TimeUtil.h"
#include "online/net/NetMgr.h"
#include "playerdata/PlayerUtil.h"

void ClientUserInfo::UpdateNetInfo(NetUserInfoRep info) {
    _info = std::move(info);
    CheckUserState();
}

void ClientUserInfo::CheckUserState() {
    using enum ChatMsgType;
    const bool removed = _info.status == MemberOutSys || _info.status == MemberOutAdm || _info.status == UnionOffSys;
    hasSysMsg = hasSysMsg || removed || _info.status == PositionDown;
    if (hasSysMsg) PlayerUtil::I().PushMessage(PropertyType::Union, 0, int(_info.status));
    // The record's own time is saved as the quit time, not the moment of this update.
    if (removed) PlayerUtil::I().SaveQuitTime(TimeUtil::Str2Time(_info.statusT));
}

void ClientUserInfo::ReadMsg() const { NetMgr::I().ReqUnion(NetMsgType::ReadSysMsg, _info.id); }
