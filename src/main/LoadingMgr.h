#pragma once

#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "engine/time/Routine.h"
#include "main/GameOptions.h"

namespace server {
class EmbeddedServer;
}

// Loads what the game needs before anyone can log in, and finds it a server.
class LoadingMgr : public BMonoSingleton<LoadingMgr> {
public:
    LoadingMgr();
    ~LoadingMgr() override;

    // The work is done once; after that it calls back at once.
    void StartMainLoad(std::function<void()> callBack);
    // Once the main window is up, says that the game's own server could not start, if it could not.
    void ReportServerTrouble();

    GameOptions options;

private:
    engine::Routine LoadResources(std::function<void()> callBack);
    void Connect();

    std::unique_ptr<server::EmbeddedServer> ownServer;
    bool ownServerFailed = false;
    bool _mainLoaded = false;
};
