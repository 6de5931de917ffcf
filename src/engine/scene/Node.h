#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Owner.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class DrawList;
class Scene;

// An object of the scene, in world units, y up. Its parent owns it: make one with `parent->Add<T>(...)` or
// `Scene::I().Root().Add<T>(...)`, keep the plain pointer (a Weak<T> if it may go first), and end it with Destroy().
class Node : public Owner {
public:
    explicit Node(std::string name = {}) : name(std::move(name)) {}
    Node(const Node&) = delete;

    template <class T = Node, class... Args>
    T* Add(Args&&... args) {
        return static_cast<T*>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // The node and all below it stop at once (updates, drawing, tweens, listeners); they are freed as the frame ends.
    void Destroy();
    bool Destroyed() const { return destroyed; }

    Node* Parent() const { return parent; }
    // Keeps the local position, scale and rotation. Null means the scene's root.
    void SetParent(Node* newParent);
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node* FindChild(std::string_view childName) const;

    // An inactive node and all below it are neither updated nor drawn.
    bool Active() const { return active; }
    void SetActive(bool value);
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    Affine LocalTransform() const { return Affine::From(position.XY(), rotation, scale); }
    Affine WorldTransform() const;
    Vec3 WorldPosition() const;
    Vec2 LocalToWorld(Vec2 local) const { return WorldTransform().Apply(local); }

    std::string name;
    Vec3 position;        // depths add up from the root; a smaller sum is in front, equal ones draw in tree order
    Vec2 scale{1, 1};     // a negative factor mirrors
    float rotation = 0;   // degrees, counter-clockwise
    Color color;          // tints this node's own drawing, not its children's
    bool masked = false;  // this node and all below it are hidden inside the scene's Mask

protected:
    // Runs inside Add, once the node has its parent. A node adds its own children here, not in its constructor.
    virtual void Awake() {}
    // A node that overrides Draw sets `drawable`. The list's transform and tint are the node's; y is up.
    virtual void Draw(DrawList&) {}
    bool drawable = false;

    Scene* scene = nullptr;

private:
    friend Scene;
    friend class Behaviour;

    Node* Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    virtual void Enter() { Awake(); }
    void RefreshActive();
    void MarkDestroyed();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    bool active = true, activeInHierarchy = true, destroyed = false;
};

// A node with work to do in every frame in which it is active. Behaviours run in the order in which they were added.
class Behaviour : public Node {
public:
    using Node::Node;
    ~Behaviour() override;

protected:
    // Before the first Update.
    virtual void Start() {}
    virtual void Update(float dt) = 0;

private:
    friend Scene;
    void Enter() final;

    size_t slot = 0;
    bool started = false;
};

}  // namespace engine
