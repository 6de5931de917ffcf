/*
 * Runs the scene's frame: updates behaviours, draws nodes from back to front and frees the
 * destroyed ones. Drawing first flattens the tree into `items` and sorts `order`, which points
 * into it. Draw and DrawSubtree share both lists, so neither may be called from a node's Draw.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/base/Global.h"
#include "engine/draw/DrawList.h"

namespace engine {

void Mask::Awake() { scene->mask = this; }

Scene& Scene::I() { return Global<Scene>(); }

// These two never pass through Adopt, from which all other nodes get their scene.
Scene::Scene() { root.scene = backstage.scene = this; }

void Scene::Update(float dt) {
    // Those added on the way begin in the next frame.
    for (size_t i = 0, count = behaviours.size(); i < count; ++i) {
        // Read by index, as an Update that adds behaviours may reallocate the vector.
        Behaviour* behaviour = behaviours[i];
        if (!behaviour || !behaviour->activeInHierarchy) continue;
        if (!std::exchange(behaviour->started, true)) behaviour->Start();
        // Asked again because Start may have deactivated or destroyed the node.
        if (behaviour->activeInHierarchy) behaviour->Update(dt);
    }
}

void Scene::FreeDestroyed() {
    // Destructors may doom further nodes, so this repeats until none are left.
    while (!doomed.empty()) {
        // All are taken out of the tree before any is freed, as one may lie below another.
        std::vector<std::unique_ptr<Node>> freed;
        for (Node* node : std::exchange(doomed, {})) freed.push_back(node->Detach());
    }
    if (!std::exchange(behavioursFreed, false)) return;
    std::erase(behaviours, nullptr);
    for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->slot = i;
}

void Scene::Draw(DrawList& list) {
    const Affine view = list.Current().transform * camera.View();
    Gather(root, view);
    if (!mask || !mask->ActiveInHierarchy()) return DrawItems(order, list);

    const Rect hole = (view * mask->WorldTransform()).Bounds(Rect::Around({}, mask->size));
    // Splitting into runs of equal `masked` keeps the depth order: no, yes, yes, no makes three
    // runs.
    for (auto first = order.begin(); first != order.end();) {
        const bool masked = items[first->item].masked;
        const auto end = std::find_if(first, order.end(), [&](Place p) { return items[p.item].masked != masked; });
        masked ? DrawAround(hole, {first, end}, list) : DrawItems({first, end}, list);
        first = end;
    }
}

void Scene::DrawSubtree(Node& top, DrawList& list) {
    Gather(top, list.Current().transform * Affine::Scaling({1, -1}));
    DrawItems(order, list);
}

void Scene::Gather(Node& top, const Affine& view) {
    items.clear();
    order.clear();
    Collect(top, view, 0, false);
    // Largest depth first, so nearer nodes paint over farther ones.
    std::ranges::stable_sort(order, std::greater{}, &Place::depth);
}

void Scene::Collect(Node& node, const Affine& outer, float depth, bool masked) {
    // Tests the node's own flag, not activeInHierarchy, so DrawSubtree can show a node whose
    // parents are inactive.
    if (!node.active || node.destroyed) return;
    const Affine transform = outer * node.LocalTransform();
    depth += node.position.z;
    masked |= node.masked;
    if (node.drawable) {
        order.push_back({depth, static_cast<uint32_t>(items.size())});
        items.push_back({&node, transform, masked});
    }
    for (const auto& child : node.children) Collect(*child, transform, depth, masked);
}

void Scene::DrawItems(std::span<const Place> places, DrawList& list) {
    for (const Place& place : places) {
        const Item& item = items[place.item];
        const auto scope = list.Save();
        list.SetTransform(item.transform);
        list.Tint(item.node->color);
        item.node->Draw(list);
    }
}

// Draws the places once for each strip of the clip around the hole: above, left, right and below.
// In a 750 by 1334 clip, a hole from (200, 300) to (300, 400) leaves y 0 to 300 above and x 0 to
// 200 on the left. A node's Draw may thus run up to four times a frame.
void Scene::DrawAround(const Rect& hole, std::span<const Place> places, DrawList& list) {
    const Rect all = list.Current().clip;
    for (const Rect& side :
         {Rect::Between(all.Min(), {all.MaxX(), hole.y}), Rect::Between({all.x, hole.y}, {hole.x, hole.MaxY()}),
          Rect::Between({hole.MaxX(), hole.y}, {all.MaxX(), hole.MaxY()}),
          Rect::Between({all.x, hole.MaxY()}, all.Max())}) {
        if (side.Empty()) continue;
        const auto scope = list.Save();
        // The strips are already in the list's final coordinates, so the transform is reset before
        // clipping.
        list.SetTransform({});
        list.Clip(side);
        DrawItems(places, list);
    }
}

}  // namespace engine
