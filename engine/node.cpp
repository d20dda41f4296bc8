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

Affine Node::WorldTransform() const {
  const Affine local = Affine::Trs(localPosition.xy(), localRotation, localScale);
  return parent_ ? parent_->WorldTransform() * local : local;
}

Vec3 Node::WorldPosition() const {
  const Vec2 p = parent_ ? parent_->WorldTransform().Apply(localPosition.xy()) : localPosition.xy();
  return {p.x, p.y, WorldDepth()};
}

float Node::WorldDepth() const {
  // Summed from the top down, as the parents' depths add up.
  const Node* chain[kDeepestChain];
  std::size_t count = 0;
  for (const Node* n = this; n; n = n->parent_) {
    if (count == kDeepestChain) return parent_->WorldDepth() + localPosition.z;
    chain[count++] = n;
  }
  float z = chain[count - 1]->localPosition.z;
  for (std::size_t i = count - 1; i-- > 0;) z += chain[i]->localPosition.z;
  return z;
}

void Node::SetWorldPosition(Vec3 position) {
  if (!parent_) {
    localPosition = position;
    return;
  }
  const Vec2 local = parent_->WorldTransform().Inverse().Apply(position.xy());
  localPosition = {local.x, local.y, position.z - parent_->WorldDepth()};
}

float Node::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() + localRotation : localRotation;
}

void Node::SetWorldRotation(float degrees) {
  localRotation = parent_ ? degrees - parent_->WorldRotation() : degrees;
}

Vec2 Node::WorldScale() const {
  const Vec2 parentScale = parent_ ? parent_->WorldScale() : Vec2{1, 1};
  return {parentScale.x * localScale.x, parentScale.y * localScale.y};
}

Vec2 Node::DrawnSize() const {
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
    if (p == this) return;
  }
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

  if (keepWorld) {
    SetWorldPosition(worldPos);
    SetWorldRotation(worldRot);
    const Vec2 ps = parent->WorldScale();
    localScale = {ps.x == 0 ? 0 : worldScale.x / ps.x, ps.y == 0 ? 0 : worldScale.y / ps.y};
  }
}

Node& Node::AddChild(std::string name) { return scene_.Create(std::move(name), this); }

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
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->Path() + "/" + name_;
}

}  // namespace engine
