/*
 * Builds the node tree under one root, looks nodes up by name and flattens the tree into drawing
 * order. Create, Instantiate and Destroy bump the structure version; Destroy merely flags and
 * queues a node, which stays in memory until FreeDestroyed. Named and Unnamed maintain a name
 * index, so Find walks the tree only when several active nodes share a name. DrawOrder collects
 * the nodes with their inherited layers and orders and sorts them, and VisualHash runs over that
 * list.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

namespace engine {

Scene::Scene() : root_(std::make_unique<Node>(*this, "")) {}

// The returned reference survives growth of the parent's child list, which holds owning pointers:
// the node itself does not move.
Node& Scene::Create(std::string name, Node* parent) {
  if (!parent) parent = root_.get();
  auto node = std::make_unique<Node>(*this, std::move(name));
  node->parent_ = parent;
  Node& ref = *node;
  parent->children_.push_back(std::move(node));
  Touch();
  return ref;
}

namespace {
template <class Pred>
Node* FindFirst(const Node& node, const Pred& pred) {
  for (const auto& child : node.Children()) {
    if (child->Destroyed()) continue;
    if (pred(*child)) return child.get();
    if (Node* found = FindFirst(*child, pred)) return found;
  }
  return nullptr;
}

void CopyInto(const Node& from, Node& to) {
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  to.size = from.size;
  to.layer = from.layer;
  to.order = from.order;
  to.image = from.image;
  to.text = from.text;
  to.button = from.button;
  to.onTouch = from.onTouch;
  to.onScroll = from.onScroll;
  to.blocksTouches = from.blocksTouches;
  to.behindParent = from.behindParent;
  to.component = from.component;
  to.SetActive(from.Active());
  for (const auto& child : from.Children()) {
    if (child->Destroyed()) continue;
    CopyInto(*child, to.AddChild(child->Name()));
  }
}

struct Drawn {
  const Node* node;
  int layer;
  int order;
};

// Collects `node` (unless it is the root) and its subtree in drawing order: children marked
// behind their parent first, then the node itself, then the other children.
void CollectInto(const Node& node, const Scene& scene, int layer, int order, std::vector<Drawn>& out) {
  // A node without its own layer or order takes its parent's; one with its own replaces it,
  // nothing is added up. Under a parent of order 5, a child without one draws at 5 and a child of
  // order 2 at 2.
  const int nodeLayer = node.layer ? scene.LayerIndex(*node.layer) : layer;
  const int nodeOrder = node.order ? *node.order : order;
  auto children = [&](bool behind) {
    for (const auto& child : node.Children()) {
      if (child->Active() && !child->Destroyed() && child->behindParent == behind) {
        CollectInto(*child, scene, nodeLayer, nodeOrder, out);
      }
    }
  };
  children(true);
  if (node.Parent()) out.push_back({&node, nodeLayer, nodeOrder});
  children(false);
}

}  // namespace

void Scene::Named(Node& node) { byName_[node.Name()].push_back(&node); }

// Finds the index entry by the node's present name, so a rename must call this before the name
// changes.
void Scene::Unnamed(Node& node) {
  const auto it = byName_.find(node.Name());
  if (it == byName_.end()) return;
  auto& nodes = it->second;
  nodes.erase(std::remove(nodes.begin(), nodes.end(), &node), nodes.end());
  if (nodes.empty()) byName_.erase(it);
}

Node* Scene::Find(std::string_view name) const {
  // Most names are held by one active node at most: then there is no tree order to keep.
  const auto named = byName_.find(name);
  if (named == byName_.end()) return nullptr;
  Node* only = nullptr;
  int active = 0;
  for (Node* node : named->second) {
    if (node == root_.get() || !node->ActiveInHierarchy()) continue;
    only = node;
    if (++active > 1) break;
  }
  if (active <= 1) return only;
  // Inactive subtrees are skipped whole: nothing under an inactive node is active in the hierarchy.
  struct Walk {
    static Node* Run(const Node& node, std::string_view name) {
      for (const auto& child : node.Children()) {
        if (child->Destroyed() || !child->Active()) continue;
        if (child->Name() == name) return child.get();
        if (Node* found = Run(*child, name)) return found;
      }
      return nullptr;
    }
  };
  return Walk::Run(*root_, name);
}

// Stops below the root without looking at the root's own flags, just as CollectInto never tests
// them, so both agree on what is drawn.
bool Scene::InDrawOrder(const Node& node) const {
  for (const Node* n = &node; n && n != root_.get(); n = n->parent_) {
    if (!n->active_ || n->destroyed_) return false;
  }
  return true;
}

Node* Scene::FindAny(std::string_view name) const {
  return FindFirst(*root_, [&](const Node& n) { return n.Name() == name; });
}

Node& Scene::Instantiate(const Node& original, Vec3 worldPosition, float worldRotation) {
  Node& copy = Create(original.Name());
  CopyInto(original, copy);
  // CopyInto has just written the original's local position and rotation, so the world ones must
  // come after it. They can be set as local values because the copy sits directly under the root.
  // The scale stays the original's local one.
  copy.SetLocalPosition(worldPosition);
  copy.SetLocalRotation(worldRotation);
  return copy;
}

void Scene::Destroy(Node* node) {
  if (!node || node == root_.get() || node->destroyed_) return;
  node->destroyed_ = true;
  pendingDestroy_.push_back(node);
  Touch();
}

void Scene::FreeDestroyed() {
  std::vector<Node*> pending;
  // The queue is emptied before anything is freed, so a node marked meanwhile waits for the next
  // call instead of changing the list being walked.
  pending.swap(pendingDestroy_);
  for (Node* node : pending) {
    // A node whose ancestor is also pending goes with that ancestor.
    bool ancestorPending = false;
    for (Node* p = node->parent_; p; p = p->parent_) {
      if (std::find(pending.begin(), pending.end(), p) != pending.end()) {
        ancestorPending = true;
        break;
      }
    }
    if (ancestorPending || !node->parent_) continue;
    auto& siblings = node->parent_->children_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == node; }),
                   siblings.end());
  }
  Touch();
}

namespace {
void Mix(unsigned long long& h, unsigned long long v) { h = (h ^ v) * 1099511628211ull; }
// Hashes the bits, not the value: 0 and -0 differ, which can cost a needless redraw but hides no
// change.
void MixFloat(unsigned long long& h, float f) {
  unsigned int bits = 0;
  static_assert(sizeof bits == sizeof f);
  std::memcpy(&bits, &f, sizeof bits);
  Mix(h, bits);
}
void MixColor(unsigned long long& h, const Color& c) {
  MixFloat(h, c.r);
  MixFloat(h, c.g);
  MixFloat(h, c.b);
  MixFloat(h, c.a);
}
}  // namespace

unsigned long long Scene::VisualHash() const {
  unsigned long long h = 1469598103934665603ull;
  for (const Node* node : DrawOrder()) {
    // The address makes the hash meaningful only within one run, and a replaced node changes it
    // even when the picture looks the same.
    Mix(h, reinterpret_cast<std::uintptr_t>(node));
    const Affine w = node->WorldTransform();
    for (float f : {w.a, w.b, w.c, w.d, w.tx, w.ty, node->size.x, node->size.y}) MixFloat(h, f);
    if (node->image) {
      Mix(h, std::hash<std::string>{}(node->image->sprite.path));
      MixColor(h, node->image->color);
      MixFloat(h, node->image->fill);
    }
    if (node->text) {
      Mix(h, std::hash<std::string>{}(node->text->text));
      MixColor(h, node->text->color);
      MixFloat(h, node->text->size);
    }
  }
  return h;
}

int Scene::LayerIndex(std::string_view layer) const {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i] == layer) return static_cast<int>(i);
  }
  // With the initial layers "Cards" gives 3 and an unlisted name gives 1, the place of "Default".
  // If "Default" itself is not listed the answer is 0, which also ends the recursion.
  return layer == "Default" ? 0 : LayerIndex("Default");
}

std::vector<const Node*> Scene::DrawOrder() const {
  std::vector<Drawn> nodes;
  CollectInto(*root_, *this, LayerIndex("Default"), 0, nodes);
  // Layer decides before order: layer 3 with order 0 draws above layer 2 with order 9. The sort
  // must be stable, since nodes equal in both keep the tree order CollectInto gave them.
  std::stable_sort(nodes.begin(), nodes.end(), [](const Drawn& a, const Drawn& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  std::vector<const Node*> out;
  out.reserve(nodes.size());
  for (const Drawn& d : nodes) out.push_back(d.node);
  return out;
}

}  // namespace engine
