#include "engine/engine.h"

#include <cmath>
#include <limits>

#include "engine/utf8.h"

namespace engine {

namespace {
constexpr std::size_t kSoundsKept = 2048;
// One notch of the wheel moves a list by this many rows.
constexpr int kRowsPerNotch = 3;
}  // namespace

// files_ is built from device_, so device_ must stay declared before it in the class.
Engine::Engine(EngineServices services)
    : prefs_(services.prefs),
      log_(services.log),
      resources_(services.sprites, services.log),
      device_(std::move(services.device)),
      files_(device_.dataFolder),
      random_(services.seed) {}

// Ends the screen while the other members still exist; by default those declared after current_
// would be destroyed first.
Engine::~Engine() { current_.reset(); }

void Engine::RegisterScreen(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

const std::string& Engine::CurrentName() const {
  static const std::string kNone;  // immutable: the name of "no screen"
  return current_ ? current_->Name() : kNone;
}

void Engine::LoadScreen(std::string name) {
  // A second request in the same frame replaces the first.
  pendingScreen_ = std::move(name);
  // Without a screen Step returns early and would never reach the switch.
  if (!current_) SwitchScreen();
}

void Engine::SwitchScreen() {
  std::string name = std::move(pendingScreen_);
  pendingScreen_.clear();
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log_.Error("Unknown screen: " + name);
    return;
  }
  focused_ = {};
  // Whatever held the clock went with the old screen.
  HoldClock(false);
  current_.reset();  // the old screen's routines, tweens, controllers and nodes end together
  current_ = std::make_unique<Screen>(name, *this);
  current_->Routines().SetClock(time_, frame_);
  it->second(*current_);
  current_->StartControllers();
  ++version_;
  ++screensLoaded_;
  for (auto& hook : screenLoadedHooks_) hook(*current_);
}

void Engine::Close() {
  if (closed_) return;
  // Set before the controllers run, so a nested call does nothing.
  closed_ = true;
  if (current_) current_->CloseControllers();
}

void Engine::Step(float dt) {
  // A held clock leaves the frame its input and its routines that wait for a frame, not for time.
  if (clockHeld_) dt = 0;
  time_ += dt;
  ++frame_;
  // Changes the store could not write (a lock held by another program) go in as soon as it can.
  prefs_.RetryPending();
  if (!current_) return;
  Screen& screen = *current_;
  screen.Routines().SetClock(time_, frame_);
  if (!touches_.empty()) DeliverInput();
  const bool animating = screen.GetTweens().Busy();
  const auto structure = screen.GetScene().StructureVersion();
  screen.GetTweens().Update(dt);
  screen.Routines().Step(time_, frame_);
  screen.GetScene().CollectDestroyed();
  if (animating || structure != screen.GetScene().StructureVersion()) ++version_;
  if (!pendingScreen_.empty()) SwitchScreen();
}

void Engine::HoldClock(bool held) {
  if (held == clockHeld_) return;
  clockHeld_ = held;
  SetSoundPaused(held);
  ++version_;
}

bool Engine::Busy() const {
  if (!current_) return false;
  if (!touches_.empty() || !pendingScreen_.empty()) return true;
  // Nothing is due while the clock stands: the next frame waits for input.
  if (clockHeld_) return false;
  if (current_->GetTweens().Busy()) return true;
  return NextWakeTime() <= time_ + 1e-6;
}

double Engine::NextWakeTime() const {
  if (!current_ || clockHeld_) return std::numeric_limits<double>::max();
  return const_cast<Screen&>(*current_).Routines().NextWakeTime();
}

// ---- input ----

void Engine::Tap(Vec2 world) {
  touches_.push_back({false, world, {}, std::nullopt, std::nullopt});
  ++version_;
}

void Engine::TapNode(std::string name) {
  touches_.push_back({true, {}, std::move(name), std::nullopt, std::nullopt});
  ++version_;
}

void Engine::PressKey(Key key) {
  touches_.push_back({false, {}, {}, key, std::nullopt});
  ++version_;
}

void Engine::Drag(Vec2 from, Vec2 to) {
  if (to.y == from.y) return;
  touches_.push_back({false, from, {}, std::nullopt, ScrollInput{to.y - from.y, 0, 0, 0}});
  ++version_;
}

void Engine::Wheel(Vec2 world, int notches) {
  if (notches == 0) return;
  touches_.push_back({false, world, {}, std::nullopt, ScrollInput{0, -notches * kRowsPerNotch, 0, 0}});
  ++version_;
}


namespace {
bool Hits(const Node& node, Vec2 world) {
  if (node.size.x <= 0 || node.size.y <= 0) return false;
  // Taking the point into the node's own space lets one centred box test serve moved, turned and
  // scaled nodes: a width of 2 accepts x from -1 to 1.
  const Vec2 local = node.WorldTransform().Inverse().Apply(world);
  return std::abs(local.x) <= node.size.x / 2 && std::abs(local.y) <= node.size.y / 2;
}
}  // namespace

Node* Engine::HitTest(Vec2 world) const {
  if (!current_) return nullptr;
  const auto order = current_->GetScene().DrawOrder();
  // Drawing order runs from back to front, so the search goes backwards.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Node& node = **it;
    if (!(node.TakesTouches() || node.blocksTouches) || !Hits(node, world)) continue;
    // The topmost thing under the finger decides: a dimmer or a disabled button swallows it.
    if (!node.TakesTouches()) return nullptr;
    return const_cast<Node*>(&node);
  }
  return nullptr;
}

Node* Engine::ScrollTarget(Vec2 world) const {
  if (!current_) return nullptr;
  const auto order = current_->GetScene().DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Node& node = **it;
    if (!Hits(node, world)) continue;
    if (node.onScroll) return const_cast<Node*>(&node);
    // The buttons on a list let it scroll beneath them; a popup's dimmer over it does not.
    if (node.blocksTouches) return nullptr;
  }
  return nullptr;
}

void Engine::DeliverInput() {
  while (!touches_.empty() && current_) {
    PendingTouch touch = std::move(touches_.front());
    touches_.pop_front();
    if (touch.key) {
      current_->HandleKey(*touch.key);
      continue;
    }
    if (touch.scroll) {
      if (Node* list = ScrollTarget(touch.world)) list->onScroll(*touch.scroll);
      continue;
    }
    Node* target = nullptr;
    if (touch.byName) {
      // The topmost of the drawn nodes of that name that take touches; with one, no order is needed.
      const auto named = current_->GetScene().DrawnNamed(touch.name, [](const Node& n) { return n.TakesTouches(); });
      if (named.size() == 1) target = named.front();
      if (named.size() > 1) {
        const auto order = current_->GetScene().DrawOrder();
        for (auto it = order.rbegin(); it != order.rend() && !target; ++it) {
          if ((*it)->Name() == touch.name && (*it)->TakesTouches()) target = const_cast<Node*>(*it);
        }
      }
      if (!target) log_.Info("tap: no active node named " + touch.name + " takes touches");
    } else {
      target = HitTest(touch.world);
    }
    if (target) {
      Deliver(*target);
    } else if (!touch.byName) {
      focused_ = {};
    }
  }
}

void Engine::Deliver(Node& node) {
  if (node.textField) {
    // A read-only field takes the touch without gaining focus or clearing another field's.
    if (!node.textField->readOnly) focused_ = &node;
    return;
  }
  focused_ = {};
  if (node.button) {
    if (node.button->interactable && node.button->onClick) node.button->onClick();
    return;
  }
  if (node.onTouch) node.onTouch();
}

void Engine::TypeText(std::string_view utf8) {
  Node* node = focused_.get();
  if (!node || !node->textField || node->textField->readOnly) return;
  TextField& field = *node->textField;
  // Character by character until the field is full, so a flood of text costs no more than the field
  // holds. Bytes that are not well-formed UTF-8 are refused: a stored name stays readable everywhere.
  std::size_t count = CountCharacters(field.value);
  while (!utf8.empty() && count < field.maxLength) {
    const std::size_t length = WellFormedLength(utf8);
    if (length == 0) {
      utf8.remove_prefix(1);
      continue;
    }
    const std::string_view ch = utf8.substr(0, length);
    utf8.remove_prefix(length);
    if (IsControlCharacter(ch)) continue;  // a name never stores control characters
    field.value += ch;
    ++count;
  }
  if (field.label && field.label->text) field.label->text->text = field.value;
  if (field.placeholder) field.placeholder->SetActive(field.value.empty());
  ++version_;
}

void Engine::Backspace() {
  Node* node = focused_.get();
  if (!node || !node->textField || node->textField->readOnly) return;
  TextField& field = *node->textField;
  DropLastCharacter(field.value);
  if (field.label && field.label->text) field.label->text->text = field.value;
  if (field.placeholder) field.placeholder->SetActive(field.value.empty());
  ++version_;
}

// ---- sound ----

void Engine::PlaySound(std::string_view clip, float volume) {
  played_.push_back({time_, std::string(clip), volume});
  // Sounds are recorded even without an audio output; the 2049th pushes out the oldest, which
  // bounds memory.
  if (played_.size() > kSoundsKept) played_.pop_front();
  if (audio_) audio_->Play(clip, volume);
}

}  // namespace engine
