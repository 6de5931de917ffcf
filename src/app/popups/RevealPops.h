#pragma once

#include "app/ui/UIWindow.h"

class SpineView;

// Plays the unveiling of something that the player already owns, and queues its notices, even if it is cut short.
class RevealPop : public UIWindow {
protected:
    void OnInit() override;
    void Reveal(std::string_view path, std::string_view animation);
    void AnnounceOnce();
    virtual void Announce() = 0;

    SpineView* stage = nullptr;

private:
    void OnHideEnd() override;

    bool toAnnounce = false;
};

// A new artifact awakens. It is opened with the artifact's id.
class ArtifactPop : public RevealPop {
    void OnInit() override;
    void OnShown() override;
    void Announce() override;
};

// A box or a pack of eggs opens. It is opened with a CommonRewardPopParam.
class CommonRewardPop : public RevealPop {
    void OnShown() override;
    void Announce() override;
};
