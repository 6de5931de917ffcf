/*
 * Holds the rows that tie window ids and component classes to items of the UI packages, and finds
 * them again. Features add rows through the header's templates, and lookups go through the lists
 * in order, so the first match counts. Two helpers turn a point of the battle scene into interface
 * coordinates.
 */
#include "app/ui/FGUIConfig.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/scene/Scene.h"

namespace {

struct Rows {
    std::vector<FGUIWindowConfig> windows;
    std::vector<FGUICompConfig> comps;
};

}  // namespace

const std::vector<FGUIWindowConfig>& FGUIConfig::AllUIWindows() { return engine::Global<Rows>().windows; }

const std::vector<FGUICompConfig>& FGUIConfig::AllUIComps() { return engine::Global<Rows>().comps; }

void FGUIConfig::Add(FGUIWindowConfig row) {
    // A second row for an id is dropped without a word, so the order in which features register
    // decides.
    if (!FindWindow(row.id)) engine::Global<Rows>().windows.push_back(std::move(row));
}

// Rows of one class may repeat here, as a class can serve several items; FindComp tells them apart
// by name.
void FGUIConfig::Add(FGUICompConfig row) { engine::Global<Rows>().comps.push_back(std::move(row)); }

// The pointer leads into the vector, and a later Add may move the rows: use it at once and do not
// keep it.
const FGUIWindowConfig* FGUIConfig::FindWindow(UIId id) {
    const auto row = std::ranges::find(AllUIWindows(), id, &FGUIWindowConfig::id);
    return row == AllUIWindows().end() ? nullptr : &*row;
}

const FGUICompConfig* FGUIConfig::FindComp(std::type_index type, std::string_view packageName,
                                           std::string_view compName) {
    const auto matches = [](std::string_view wanted, std::string_view name) {
        return wanted.empty() || wanted == name;
    };
    for (const FGUICompConfig& row : AllUIComps()) {
        // The type must match exactly; a row for a derived class is not found through its base.
        if (row.type == type && matches(packageName, row.pkgName) && matches(compName, row.resName)) return &row;
    }
    return nullptr;
}

// Goes by way of the screen: the camera turns the scene point into a position on the root, which
// the widget then turns into its own coordinates.
engine::Vec2 FGUIExtends::WorldToLocal(engine::Vec2 pos, const gui::Widget* root) {
    return root->RootToLocal(WorldToGRootLocal(pos));
}

engine::Vec2 FGUIExtends::WorldToGRootLocal(engine::Vec2 pos) { return engine::Scene::I().camera.WorldToScreen(pos); }
