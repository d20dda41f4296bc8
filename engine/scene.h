#pragma once
// The node tree of one screen: lookup by name, template copies, deferred destruction and the
// drawing order that both the renderers and the scene dump follow.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

class Scene {
 public:
  Scene();
  Node& Root() { return *root_; }
  const Node& Root() const { return *root_; }
  Node& Create(std::string name, Node* parent = nullptr);

  // The first node of that name active in the hierarchy, in tree order; null when none.
  Node* Find(std::string_view name) const;
  // Like Find but also looks at inactive nodes.
  Node* FindAny(std::string_view name) const;
  // The nodes of that name that are drawn (active, under active parents) and pass `wanted`, in no
  // particular order.
  template <class Pred>
  std::vector<Node*> DrawnNamed(std::string_view name, const Pred& wanted) const {
    std::vector<Node*> found;
    const auto named = byName_.find(name);
    if (named == byName_.end()) return found;
    for (Node* node : named->second) {
      if (node != root_.get() && InDrawOrder(*node) && wanted(*node)) found.push_back(node);
    }
    return found;
  }

  // Copies `original` and its subtree (pictures, labels, handlers) to the top of the scene at a
  // world position and rotation.
  Node& Instantiate(const Node& original, Vec3 worldPosition, float worldRotation = 0);
  // Marks the node and its subtree for removal at the end of the frame.
  void Destroy(Node* node);
  // Frees everything marked; called by the engine at the end of each frame.
  void CollectDestroyed() {
    if (!pendingDestroy_.empty()) FreeDestroyed();  // most frames destroy nothing
  }

  // Layers from bottom to top; a name not listed draws in "Default".
  void SetLayers(std::vector<std::string> layers) { layers_ = std::move(layers); }
  int LayerIndex(std::string_view layer) const;
  // Every node active in the hierarchy, bottom first.
  std::vector<const Node*> DrawOrder() const;

  // A fingerprint of everything drawn (placement, pictures, colours, texts): equal fingerprints
  // look the same, so a window need not draw again.
  unsigned long long VisualHash() const;

  // Bumped whenever nodes are created, moved between parents or destroyed.
  unsigned long long StructureVersion() const { return structureVersion_; }
  void Touch() { ++structureVersion_; }

 private:
  friend class Node;
  void FreeDestroyed();
  // Whether the node is in the drawing order: it and every parent below the root active and kept.
  bool InDrawOrder(const Node& node) const;
  // Every node of the scene by name, so that a lookup need not walk the tree.
  void Named(Node& node);
  void Unnamed(Node& node);
  // Names are short and looked up many times a frame: the length and the first and last eight
  // bytes tell them apart well enough, and equal hashes are told apart by comparing the names.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      std::uint64_t head = 0, tail = 0;
      if (name.size() >= 8) {
        std::memcpy(&head, name.data(), 8);
        std::memcpy(&tail, name.data() + name.size() - 8, 8);
      } else {
        for (const char c : name) head = head << 8 | static_cast<unsigned char>(c);
      }
      const std::uint64_t mixed = (head ^ (tail * 0x9E3779B97F4A7C15ull) ^ name.size()) * 0xFF51AFD7ED558CCDull;
      return static_cast<std::size_t>(mixed ^ (mixed >> 29));
    }
  };
  // Declared before the root: the nodes leave it as they go.
  std::unordered_map<std::string, std::vector<Node*>, NameHash, std::equal_to<>> byName_;
  std::unique_ptr<Node> root_;
  std::vector<Node*> pendingDestroy_;
  std::vector<std::string> layers_{"Background", "Default", "Table", "Cards", "UI", "Popup", "Ads"};
  unsigned long long structureVersion_ = 0;
};

}  // namespace engine
