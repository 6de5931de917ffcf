#pragma once

#include "actions/ActionUtil.h"

// A listener for an action's answer that passes on only a success: Listen(event, OnSuccess<S2CFriendUnlock>(...)).
template <class Result = ActionMessageBase, class Handler>
auto OnSuccess(Handler handler) {
    return [handler](const std::any& data) {
        const auto result = ActionUtil::NetObjToClient<Result>(data);
        if (result && result->Succeed()) handler(*result);
    };
}
