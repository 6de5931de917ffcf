// A list that follows its end: new rows there bring the view along only while the reader is at the end.

#include "engine/gui/List.h"
#include "engine/gui/ListWatch.h"

namespace gui {

void List::FollowEnd(Widget* cue) {
    if (!follow) follow = std::make_unique<Follow>();
    follow->last = LastKey();
    if (Widget* before = follow->cue.Get(); before && before != cue) before->clicked.Disconnect(this);
    follow->cue = cue;
    ShowCue(false);
    if (!cue) return;
    cue->clicked.Disconnect(this);
    cue->OnClick(this, [this] {
        ShowCue(false);
        AsPlayers([this] { ScrollToEnd(true); });
    });
}

std::optional<List::ItemKey> List::LastKey() const {
    const int count = ItemCount();
    if (count == 0) return {};
    if (keys) return keys(count - 1);
    if (!lines) return KeyOf(*ChildAt(ChildCount() - 1));
    return count - 1;
}

// Where the reader stood is known before the rows change the length of the content.
void List::BeforeChange() {
    if (std::exchange(follow->pending, true)) return;
    follow->wasAtEnd = AtEnd();
}

void List::AfterChange() {
    if (!std::exchange(follow->pending, false)) return;
    const std::optional<ItemKey> last = LastKey();
    if (std::exchange(follow->last, last) == last || !last) return;
    EnsureLayout();
    if (follow->wasAtEnd) {
        // A list that nobody has seen yet opens at its end; one in sight glides there.
        ShowCue(false);
        return ScrollToEnd(watch->Watching());
    }
    follow->unseen = true;
    ShowCue(true);
}

void List::ShowCue(bool shown) {
    if (!shown) follow->unseen = false;
    if (Widget* cue = follow->cue.Get()) cue->SetVisible(shown);
}

}  // namespace gui
