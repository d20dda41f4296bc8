/*
 * Works out a node's world placement from its parents when it is asked for, and keeps the result
 * until the node or one above it moves. The setters and SetParent discard the kept copies down the
 * subtree; the next read fills them in again from the top. Layer and order are not kept: each call
 * climbs to the nearest node that has its own.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/scene.h"

namespace engine {

NodeRef::NodeRef(Node* node) : node_(node) {
  if (node) token_ = node->token_;
}

Node::Node(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) { scene_.Named(*this); }

Node::~Node() { scene_.Unnamed(*this); }

void Node::SetName(std::string name) {
  // The scene hears of the old name while name_ still holds it, then of the new one.
  scene_.Unnamed(*this);
  name_ = std::move(name);
  scene_.Named(*this);
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->active_ || n->destroyed_) return false;
  }
  return true;
}

const Node::WorldPlacement& Node::World() const {
  if (world_.current) return world_;
  const Affine local = Affine::Trs(localPosition_.xy(), localRotation_, localScale_);
  if (parent_) {
    // Asking the parent first makes the whole chain above current before this node is, which is
    // what lets PlacementChanged() stop at a node already out of date.
    const WorldPlacement& up = parent_->World();
    world_.transform = up.transform * local;
    world_.depth = up.depth + localPosition_.z;
    // Summed rather than read back from the matrix, so full turns survive: 300 degrees over 100
    // gives 400, not 40.
    world_.rotation = up.rotation + localRotation_;
    world_.scale = {up.scale.x * localScale_.x, up.scale.y * localScale_.y};
  } else {
    world_.transform = local;
    world_.depth = localPosition_.z;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  world_.current = true;
  world_.inverseCurrent = false;
  return world_;
}

const Affine& Node::WorldInverse() const {
  const WorldPlacement& world = World();
  if (!world.inverseCurrent) {
    world_.inverse = world.transform.Inverse();
    world_.inverseCurrent = true;
  }
  return world_.inverse;
}

void Node::PlacementChanged() {
  // Whatever is out of date already has everything under it out of date too.
  if (!world_.current) return;
  world_.current = false;
  world_.inverseCurrent = false;
  for (const auto& child : children_) child->PlacementChanged();
}

Vec3 Node::WorldPosition() const {
  const WorldPlacement& world = World();
  return {world.transform.tx, world.transform.ty, world.depth};
}

void Node::SetWorldPosition(Vec3 position) {
  if (!parent_) {
    SetLocalPosition(position);
    return;
  }
  // A parent with a zero scale on either axis has no inverse; Affine::Inverse() then returns all
  // zeros and the node lands at local (0, 0).
  const Vec2 local = parent_->WorldInverse().Apply(position.xy());
  SetLocalPosition({local.x, local.y, position.z - parent_->WorldDepth()});
}

void Node::SetWorldRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->WorldRotation() : degrees); }

Vec2 Node::DrawnSize() const {
  // One positive side counts as sized: (100, 0) stays as it is and the sprite's size is not used.
  const bool sized = size.x > 0 || size.y > 0;
  const Vec2 local = !sized && image ? image->sprite.size : size;
  const Vec2 scale = WorldScale();
  return {std::abs(scale.x) * local.x, std::abs(scale.y) * local.y};
}

std::string Node::EffectiveLayer() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->layer) return *n->layer;
  }
  return "Default";
}

int Node::EffectiveOrder() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->order) return *n->order;
  }
  return 0;
}

void Node::SetParent(Node* parent, bool keepWorld) {
  if (!parent) parent = &scene_.Root();
  if (parent == parent_ || parent == this) return;
  for (const Node* p = parent; p; p = p->parent_) {
    assert(p != this && "a node cannot become a child of its own descendant");
    // With NDEBUG the assert is gone and this return alone refuses the cycle.
    if (p == this) return;
  }
  // Read before the move, since afterwards these would be derived through the new parent.
  const Vec3 worldPos = WorldPosition();
  const float worldRot = WorldRotation();
  const Vec2 worldScale = WorldScale();

  std::unique_ptr<Node> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    self = std::move(*it);
    siblings.erase(it);
  }
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  scene_.Touch();
  PlacementChanged();  // the kept placement was worked out under the old parent

  if (keepWorld) {
    SetWorldPosition(worldPos);
    SetWorldRotation(worldRot);
    const Vec2 ps = parent->WorldScale();
    // World scale 1 under a parent at 0.5 becomes local 2; a parent scale of 0 gives 0 instead of
    // dividing by it.
    SetLocalScale({ps.x == 0 ? 0 : worldScale.x / ps.x, ps.y == 0 ? 0 : worldScale.y / ps.y});
  }
}

Node& Node::AddChild(std::string name) { return scene_.Create(std::move(name), this); }

// Takes one name per turn, following the first child of that name that is not destroyed. An empty
// path returns this node, and "Area/" finds the same node as "Area".
Node* Node::Child(std::string_view pathOfNames) const {
  const Node* current = this;
  while (!pathOfNames.empty()) {
    const auto slash = pathOfNames.find('/');
    const std::string_view part = pathOfNames.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& c : current->children_) {
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    pathOfNames.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(current);
}

std::string Node::Path() const {
  // The root's name is left out: its child gives "Area", and a node below that "Area/Txt".
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->Path() + "/" + name_;
}

}  // namespace engine
