/*
 * Plays a one-shot spine animation centred on the tapped point; the completed signal calls Stop,
 * which hides the node until the next Play.
 */
#include "app/widgets/ClickSpineNode.h"

void ClickSpineNode::OnConstruct() {
    name = "ClickEffect";
    SetTouchable(false);
    SetPivot({0.5f, 0.5f}, true);
    SetVisible(false);
    completed.Connect(this, &ClickSpineNode::Stop);
}

void ClickSpineNode::Play(gui::Vec2 pos) {
    SetPosition(pos);
    SetVisible(true);
    Show(SPINE_PATH, ANI_NAME, false);
}

void ClickSpineNode::Stop() {
    SetVisible(false);
    if (Skeleton()) Skeleton()->Stop();
}
