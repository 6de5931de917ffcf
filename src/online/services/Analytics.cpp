/*
 * Turns calls from the game into named records in platform::EventLog. Gameplay events go under
 * "analytics", attribution milestones under "attribution" and frame counts under "tuner", so the
 * three can be told apart in one log. Only the frame counter keeps state between calls.
 */
#include "online/services/Analytics.h"

#include "engine/frame/Frame.h"
#include "engine/time/Timer.h"
#include "online/net/DBServer.h"
#include "platform/EventLog.h"

namespace {

constexpr float slowFrameSeconds = 0.05f;
constexpr double tunerReportSeconds = 3600;

void Record(std::string_view name, platform::EventLog::Parameters parameters = {}) {
    platform::EventLog::I().Record("analytics", name, parameters);
}

}  // namespace

void FireBaseSDK::InitFireBase() {
    Record("login");
    // DBServer starts a tenth of a second later, not within this call, so code that runs straight
    // after InitFireBase cannot count on it yet.
    engine::After(this, 0.1f, [] { DBServer::I().InitServer(); });
}

void FireBaseSDK::LogEvent(std::string_view name) { Record(name); }
void FireBaseSDK::LogVideoEvent(std::string_view name, std::string_view source) { Record(name, {{"source", source}}); }
void FireBaseSDK::LogVideoFailed(std::string_view name, std::string_view msg) { Record(name, {{"reason", msg}}); }
void FireBaseSDK::LogAdPos(std::string_view pos, std::string_view result) {
    Record("video_show_result", {{"pos", pos}, {"result", result}});
}
void FireBaseSDK::LogNoticeResult(std::string_view name, bool open) {
    Record(name, {{"result", open ? "open" : "close"}});
}
void FireBaseSDK::LogIdleCash(IdleCashLogType type) {
    Record("idle_cash_event", {{"log_type", std::to_string(int(type))}});
}
void FireBaseSDK::LoadingEvent(LoadingLogType type) {
    Record("loading_evt", {{"log_type", std::to_string(int(type))}});
}

void AFSDK::LogEvent(std::string_view name) { platform::EventLog::I().Record("attribution", name); }

void PerformanceTunerMgr::Init() { engine::Frame::I().update.Connect(this, &PerformanceTunerMgr::OnFrame); }

void PerformanceTunerMgr::OnFrame(float seconds) {
    ++frames;
    // The comparison adds 1 or 0: a frame of 0.06 seconds counts as slow, one of 0.04 does not.
    slowFrames += seconds > slowFrameSeconds;
    // Counts gathered in less than an hour of summed frame time are not written anywhere.
    if ((elapsed += seconds) < tunerReportSeconds) return;
    platform::EventLog::I().Record("tuner", "frames",
                                   {{"all", std::to_string(frames)}, {"slow", std::to_string(slowFrames)}});
    elapsed = frames = slowFrames = 0;
}
