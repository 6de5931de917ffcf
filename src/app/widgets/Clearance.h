#pragma once

#include <vector>

#include "engine/gui/Types.h"

// What a pointer beside a target must leave in sight: the lettering of every text and every other control of the
// target's window, as far as each is drawn now and not cut away by its list. The target's own words above all; the
// target itself and what it holds may be stood on, as a press there still reaches it.
class Clearance {
public:
    // Read from the window as it stands. Nothing under `pointer` counts, nor any other pointer.
    Clearance(gui::Widget& target, const gui::Widget& pointer);

    // Something more to keep clear of, such as a picture the player must see beside the target.
    void Add(const gui::Widget& neighbour);

    // How much of all that `cover` hides, in square units. The target's own words weigh more than all the rest.
    float Covered(const gui::Rect& cover) const;

private:
    void Gather(gui::Widget& widget, const gui::Rect& shown, float alpha);

    gui::Widget& target;
    const gui::Widget& pointer;
    std::vector<gui::Rect> sights, ownWords;
};
