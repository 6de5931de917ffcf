#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/NamedEnum.h"
#include "engine/base/Record.h"

// The envelope of every exchange between the game and its server.

NAMED_ENUM(NetMsgType, None, GetTime = 100, GetBoss, AtkBoss, GetKills, GetRdmUnions = 200, SearchUnion,
           JoinUnion = 203, QuitUnion, GetUnionMembers = 300, SearchMember, GetUnionChatMsg = 401, SendUnionChatMsg,
           ReadSysMsg, CreateUnion = 501, KickMember = 507, AssignMember, ChangeUnionInfo, SetUserInfo = 600,
           GetUserInfo, LoopUnionServer, ResetUserInfo, GetUserInfoNew, FinishTask = 700, UnionLvUp,
           GMClearBoss = 10000, GMUploadBossInfo, GMSetKillInfo, GMAddUnionExp, Max = 999999);

NAMED_ENUM(NetErrorCode, None, Success = 200, Invalid = -100, InvalidToken = -101, InvalidMsgType = -102,
           InvalidId = -103, InvalidDamage = -104, InvalidClearMode = -105, UnionExist = -110, UnionNotExist = -111,
           HasNoPower = -112, SelfNotInUnion = -114, TargetNotInUnion = -115, QuitLimit = -116, UserNotExist = -117,
           StageLimit = -118, MaxMember = -119, MaxVice = -120, MaxElite = -121, UnioinQuitCD = -122, DocUnfind = -200,
           DocError = -201, Forbiddend = -300, UnkownError = -400);

// Development builds fight bosses of their own, so that their unbounded damage spoils nobody's event.
NAMED_ENUM(DBClearMode, None, Debug, Release, Both);

struct NetPath {
    static constexpr std::string_view Time = "/time";
    static constexpr std::string_view Boss = "/reqBoss";
    static constexpr std::string_view Union = "/reqUnion";
};

struct NetRequestData {
    NetMsgType msgType = NetMsgType::None;
    int id = -1;  // travels only when above 0
    std::string token{};
    std::string debugToken{};
    std::string extra{};
    // The identity of a report of damage to the world boss, which the server counts once however often it comes.
    // Older games send none, and older servers refuse a request that has one.
    std::string report{};

    // The value of the form's one field, "param".
    std::string Encode() const;
    // Nothing for a text that is malformed, or that repeats or invents a key.
    static std::optional<NetRequestData> Decode(std::string_view param);
};

struct NetResponseData {
    NetMsgType msgType = NetMsgType::None;
    NetErrorCode errorCode = NetErrorCode::None;
    std::string msg{};
    engine::JsonValue data{};
    RECORD_FIELDS(msgType, errorCode, msg, data)

    // The data, which may also come as a string holding its JSON. Throws JsonError when it is no T.
    template <class T>
    T Read() const {
        if (data.IsNull()) throw engine::JsonError("the reply has no data");
        return engine::FromJson<T>(data.IsString() ? data.AsString() : data.Text());
    }
};

// Percent-encoding of everything but the unreserved characters, and its reverse.
std::string EncodeParam(std::string_view text);
std::string DecodeParam(std::string_view text);
