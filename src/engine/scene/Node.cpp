/*
 * Keeps the tree of nodes consistent as nodes are added, moved, switched off and destroyed.
 * Destroy only marks a subtree and queues its top with the scene, which later detaches and frees
 * it. The cached activeInHierarchy must be refreshed whenever a node's parent or own flag changes.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Node* Node::Adopt(std::unique_ptr<Node> child) {
    Node* node = children.emplace_back(std::move(child)).get();
    node->parent = this;
    node->scene = scene;
    node->RefreshActive();
    // Comes after the scene and the active state are set, since Enter registers behaviours with
    // the scene and Awake may add children.
    node->Enter();
    if (destroyed) node->MarkDestroyed();
    return node;
}

// The node must have a parent. The caller becomes the owner, so dropping the result frees the
// whole subtree.
std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::Destroy() {
    if (destroyed || !parent) return;
    scene->doomed.push_back(this);
    MarkDestroyed();
}

void Node::MarkDestroyed() {
    destroyed = true;
    activeInHierarchy = false;
    // A lease that is first asked for after this must be void too.
    Life();
    EndLife();
    for (const auto& child : children) child->MarkDestroyed();
}

void Node::SetParent(Node* newParent) {
    if (!newParent) newParent = &scene->Root();
    if (newParent == parent || destroyed) return;
    for (const Node* above = newParent; above; above = above->parent) {
        if (above == this) return LogError("the node \"{}\" cannot be put below itself", name);
    }
    auto self = Detach();
    parent = newParent;
    parent->children.push_back(std::move(self));
    RefreshActive();
    if (parent->destroyed) MarkDestroyed();
}

Node* Node::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName && !child->destroyed) return child.get();
    }
    return nullptr;
}

void Node::SetActive(bool value) {
    active = value;
    RefreshActive();
}

void Node::RefreshActive() {
    const bool now = active && !destroyed && (!parent || parent->activeInHierarchy);
    // Children depend on this value alone, so if it stays the same, nothing below can change.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (const auto& child : children) child->RefreshActive();
}

Affine Node::WorldTransform() const { return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform(); }

Vec3 Node::WorldPosition() const {
    Vec3 world = position;
    for (const Node* above = parent; above; above = above->parent) {
        // Depths are added without scaling. A node at (1, 0, 1) below a parent at (5, 0, 3) with
        // scale 2 ends at (7, 0, 4).
        world = {above->LocalTransform().Apply(world.XY()), world.z + above->position.z};
    }
    return world;
}

void Behaviour::Enter() {
    slot = scene->behaviours.size();
    scene->behaviours.push_back(this);
    Awake();
}

Behaviour::~Behaviour() {
    if (!scene) return;
    // The slot is nulled, not erased, so the other behaviours' slots stay right until
    // FreeDestroyed closes the gaps.
    scene->behaviours[slot] = nullptr;
    scene->behavioursFreed = true;
}

}  // namespace engine
