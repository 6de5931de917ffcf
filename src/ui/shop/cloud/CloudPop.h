#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/Label.h"

// A summary of one copy of the save.
class GameDataNode : public gui::Label {
public:
    void SetText(const SetGameDataInfo& info);
};

// The choice between the save on this device and the one in the cloud. Opened with a CloudPopParam.
class CloudPop : public PopWindow {
public:
    bool TouchBack() override { return false; }
    void OnLanguageChange() override;

private:
    void OnInit() override;
    void OnShown() override;
    void OnLoadCloud();
    void OnClickCancel();

    CloudPopParam popParam;
    bool accountAlert = false;  // the local save belongs to another account
};
