#pragma once

#include <span>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace engine {

// An upright rectangle about its position, in which nodes marked `masked` cannot be seen. One works at a time: the
// last that was added.
class Mask : public Node {
public:
    using Node::Node;

    Vec2 size{1, 1};

private:
    void Awake() override;
};

// Owns every node, updates the behaviours and draws what the camera sees.
class Scene {
public:
    static Scene& I();
    Scene();

    Node& Root() { return root; }
    // Nodes here are updated but the camera does not see them: the place for those shown inside the interface.
    Node& Backstage() { return backstage; }

    Camera camera;

    // Draws `top` and all below it into the list's current state, ignoring its parents. One world unit is one unit of
    // the list's transform, and y is flipped: scale by PixelsPerUnit to show it at its natural size in the interface.
    void DrawSubtree(Node& top, DrawList& list);

    // For the frame driver.
    void Update(float dt);
    void Draw(DrawList& list);
    void FreeDestroyed();

private:
    friend Node;
    friend Behaviour;
    friend Mask;

    struct Item {
        Node* node;
        Affine transform;
        bool masked;
    };
    struct Place {
        float depth;
        uint32_t item;
    };

    void Gather(Node& top, const Affine& view);
    void Collect(Node& node, const Affine& outer, float depth, bool masked);
    void DrawItems(std::span<const Place> places, DrawList& list);
    void DrawAround(const Rect& hole, std::span<const Place> places, DrawList& list);

    std::vector<Behaviour*> behaviours;  // null where one has been freed; declared first, as nodes sign out of it
    bool behavioursFreed = false;
    std::vector<Node*> doomed;
    std::vector<Item> items;
    std::vector<Place> order;
    Weak<Mask> mask;
    Node root{"root"}, backstage{"backstage"};
};

}  // namespace engine
