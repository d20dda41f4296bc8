#pragma once
// The scene: a tree of named nodes with local placement, optional picture, label, button or touch
// handler. World placement is derived through the parents.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class Scene;
class Node;

// A sprite looked up by resource path; `valid` is false for a path the art does not know.
struct SpriteRef {
  std::string path;
  Vec2 size;  // natural size in world units
  bool valid = false;
};

struct Image {
  SpriteRef sprite;  // an empty path draws a plain rectangle of `color`
  Color color;
  float fill = 1;  // share of the picture shown, cropped from the right (a progress bar)
};

enum class TextAlign { Left, Center, Right };

struct Text {
  std::string text;  // UTF-8
  Color color;
  float size = 48;  // glyph height in reference pixels
  bool bold = true;
  TextAlign align = TextAlign::Center;
};

struct Button {
  bool interactable = true;
  std::function<void()> onClick;
};

// What moves a scrolling list: a held pointer dragged up by a distance, steps of rows (the wheel,
// the arrow keys) or of pages (the page keys), or a jump to either end.
struct ScrollInput {
  float dragUp = 0;  // world units the pointer moved up while held
  int rows = 0;      // rows further down the list; negative back up
  int pages = 0;
  int ends = 0;      // -1 to the start, +1 to the end
};

// An editable single-line text field; its value shows in `label`, the hint in `placeholder`.
struct TextField {
  std::string value;
  std::size_t maxLength = 16;  // in characters, not bytes
  bool readOnly = false;
  Node* label = nullptr;
  Node* placeholder = nullptr;
};

// A node handle that turns null once the node is freed, for anything that may outlive a node.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(Node* node);  // NOLINT: implicit on purpose, a Node* converts to a handle
  Node* get() const { return token_.expired() ? nullptr : node_; }
  Node* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.get() == b.get(); }

 private:
  Node* node_ = nullptr;
  std::weak_ptr<const int> token_;
};

class Node {
 public:
  Node(Scene& scene, std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Scene& GetScene() const { return scene_; }

  // Local placement: position (x, y, depth), rotation in degrees counter-clockwise, scale.
  // Written through the setters, so that the world placement kept for this node and those under
  // it is worked out again.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    PlacementChanged();
  }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    PlacementChanged();
  }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale) {
    localScale_ = scale;
    PlacementChanged();
  }
  // Rectangle in local units centred on the position: pictures fill it and touches hit it.
  Vec2 size;

  // Drawing layer and order; a node without its own takes its parent's.
  std::optional<std::string> layer;
  std::optional<int> order;

  std::optional<Image> image;
  std::optional<Text> text;
  std::optional<Button> button;
  std::optional<TextField> textField;
  std::function<void()> onTouch;
  // A list that scrolls: the wheel over its rectangle and drags that start on it move it.
  std::function<void(const ScrollInput&)> onScroll;
  bool blocksTouches = false;  // a popup's dimmer: swallows touches meant for what lies beneath
  bool behindParent = false;   // drawn before its parent (a label's shadow copy)
  std::any component;          // a game component carried by the object (a card's handler state)

  bool Active() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  bool ActiveInHierarchy() const;
  bool Destroyed() const { return destroyed_; }
  bool TakesTouches() const { return button.has_value() || static_cast<bool>(onTouch) || textField.has_value(); }

  const Affine& WorldTransform() const { return World().transform; }
  Vec3 WorldPosition() const;
  // The depth part of WorldPosition, without the placement in the plane.
  float WorldDepth() const { return World().depth; }
  void SetWorldPosition(Vec3 position);
  float WorldRotation() const { return World().rotation; }
  void SetWorldRotation(float degrees);
  Vec2 WorldScale() const { return World().scale; }
  // The rectangle as it is drawn, in world units after scale: `size`, or the sprite's own size for
  // a picture that never got one.
  Vec2 DrawnSize() const;
  std::string EffectiveLayer() const;
  int EffectiveOrder() const;

  // Moves this node under `parent` (the scene root when null). With `keepWorld` its world
  // placement stays where it was; without, its local values are kept as they are.
  void SetParent(Node* parent, bool keepWorld);
  Node& AddChild(std::string name);
  // A direct child by name, or a descendant by a path of names ("Area/Txt").
  Node* Child(std::string_view pathOfNames) const;
  // "Parent/Child" from the top of the scene.
  std::string Path() const;

 private:
  friend class Scene;
  friend class NodeRef;
  // The world placement, derived through the parents and kept until this node or one above it
  // moves: a tween moving a card reads its parent's placement every frame.
  struct WorldPlacement {
    Affine transform;
    Affine inverse;  // of `transform`, worked out when first asked for
    float depth = 0;
    float rotation = 0;
    Vec2 scale{1, 1};
    bool current = false;
    bool inverseCurrent = false;
  };
  const WorldPlacement& World() const;
  const Affine& WorldInverse() const;
  // Marks the kept world placement of this node and of everything under it as out of date.
  void PlacementChanged();

  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  mutable WorldPlacement world_;
  Scene& scene_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  bool active_ = true;
  bool destroyed_ = false;
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace engine
