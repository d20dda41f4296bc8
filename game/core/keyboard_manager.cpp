/*
 * Turns key presses into taps, list scrolls and moves of a focus ring. Start hooks OnKey into the
 * screen, and OnKey looks up the topmost open popup at each press; while one is open the hand gets
 * no keys. The focus has two parts: focus_ is an index into Hand(), which is built anew at each
 * call, and the ring's parent is the card a throw would take. A player's throw hides the ring but
 * keeps focus_, so the ring comes back at the same place in the hand.
 */
#include "game/core/keyboard_manager.h"

#include <algorithm>

#include "engine/build.h"

namespace game {

KeyboardManager::KeyboardManager(GameContext& context, std::vector<PopupKeys> popups, std::string backWhenClosed,
                                 TableState* table)
    : GameController(context), popups_(std::move(popups)), backWhenClosed_(std::move(backWhenClosed)), table_(table) {}

void KeyboardManager::Start() {
  GetScreen().SetKeyHandler([this](engine::Key key) { OnKey(key); });
  if (table_) watch_ = Ctx().trace.Watch(this);
}

void KeyboardManager::OnKey(engine::Key key) {
  using engine::Key;
  const PopupKeys* popup = TopmostOpenPopup();
  switch (key) {
    case Key::Escape:
    case Key::Back:
      if (popup) {
        // An open popup uses up the key even when it names no back control, so backWhenClosed_ is
        // not touched behind it.
        if (!popup->back.empty()) Touch(popup->back);
      } else if (!backWhenClosed_.empty()) {
        Touch(backWhenClosed_);
      }
      return;
    case Key::Enter:
      if (popup) {
        if (!popup->confirm.empty()) Touch(popup->confirm);
        return;
      }
      [[fallthrough]];
    case Key::Space:
      // The first press only shows where the focus is; the next one throws that card.
      if (!popup && table_) {
        if (engine::Node* card = FocusedCard()) {
          ThrowByKey(card);
        } else {
          // A step of 0 brings the ring back at the remembered place, fitted to the present hand.
          MoveFocus(0);
        }
      }
      return;
    case Key::Left:
    case Key::Right:
      if (!popup && table_) MoveFocus(key == Key::Left ? -1 : 1);
      return;
    case Key::Up:
    case Key::Down:
      ScrollList(popup, {0, key == Key::Up ? -1 : 1, 0, 0});
      return;
    case Key::PageUp:
    case Key::PageDown:
      ScrollList(popup, {0, 0, key == Key::PageUp ? -1 : 1, 0});
      return;
    case Key::Home:
    case Key::End:
      ScrollList(popup, {0, 0, 0, key == Key::Home ? -1 : 1});
      return;
    default:
      break;
  }
  if (const auto index = engine::DigitIndex(key); index && !popup && table_) {
    // The digit counts the cards still in the hand: with two left, index 2 is past the end and
    // does nothing.
    const std::vector<engine::Node*> hand = Hand();
    if (*index < static_cast<int>(hand.size())) ThrowByKey(hand[static_cast<std::size_t>(*index)]);
  }
}

const PopupKeys* KeyboardManager::TopmostOpenPopup() const {
  const auto order = Scene().DrawOrder();
  // Walked from the end, so the popup drawn last wins, whatever the order of popups_.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    for (const PopupKeys& p : popups_) {
      if ((*it)->Name() == p.popup) return &p;
    }
  }
  return nullptr;
}

engine::Node* KeyboardManager::Control(const std::string& name) const {
  const auto order = Scene().DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    // A node of this name that takes no touches is passed over for one drawn beneath it.
    if ((*it)->Name() == name && (*it)->TakesTouches()) return const_cast<engine::Node*>(*it);
  }
  return nullptr;
}

void KeyboardManager::ScrollList(const PopupKeys* popup, const engine::ScrollInput& input) {
  if (!popup || popup->scroll.empty()) return;
  engine::Node* list = Scene().Find(popup->scroll);
  if (list && list->onScroll) list->onScroll(input);
}

void KeyboardManager::Touch(const std::string& name) {
  if (Control(name)) Eng().TapNode(name);
}

std::vector<engine::Node*> KeyboardManager::Hand() const {
  std::vector<engine::Node*> hand;
  for (const engine::NodeRef& ref : table_->playerCards) {
    if (engine::Node* card = ref.get(); card && card->ActiveInHierarchy()) hand.push_back(card);
  }
  std::stable_sort(hand.begin(), hand.end(), [](const engine::Node* a, const engine::Node* b) {
    return a->WorldPosition().x < b->WorldPosition().x;
  });
  return hand;
}

void KeyboardManager::ThrowByKey(engine::Node* card) {
  // A finger on the card's middle would be swallowed by whatever lies over it; so is the key.
  const engine::Vec3 centre = card->WorldPosition();
  const engine::Node* hit = Eng().HitTest({centre.x, centre.y});
  const std::vector<engine::Node*> hand = Hand();
  // Any card of the hand will do as the hit, so a neighbour overlapping the middle does not block
  // the throw.
  if (!hit || std::find(hand.begin(), hand.end(), hit) == hand.end()) return;
  Eng().TapNode(card->Name());
}

void KeyboardManager::MoveFocus(int step) {
  const std::vector<engine::Node*> hand = Hand();
  if (hand.empty()) return;
  // The step counts only while the ring is on a card. The clamp stops at both ends and follows a
  // shrinking hand: focus_ 3 with two cards left becomes 1.
  if (FocusedCard()) focus_ += step;
  focus_ = std::clamp(focus_, 0, static_cast<int>(hand.size()) - 1);
  ShowRing(*hand[static_cast<std::size_t>(focus_)]);
}

engine::Node* KeyboardManager::FocusedCard() const {
  engine::Node* ring = ring_.get();
  if (!ring || !ring->Active() || !ring->Parent()) return nullptr;
  const std::vector<engine::Node*> hand = Hand();
  // A parent that has left the hand does not count as focused.
  return std::find(hand.begin(), hand.end(), ring->Parent()) != hand.end() ? ring->Parent() : nullptr;
}

void KeyboardManager::ShowRing(engine::Node& card) {
  if (!ring_) {
    engine::Node& ring = engine::build::Picture(Eng(), card, kFocusRingName, kFocusRingSprite, 0, 0);
    ring.order = kFocusRingOrder;
    ring_ = &ring;
  }
  engine::Node* ring = ring_.get();
  // One ring is moved from card to card; its local values are reset so that it takes place, tilt
  // and size from the card.
  ring->SetParent(&card, false);
  ring->SetLocalPosition({0, 0, 0});
  ring->SetLocalRotation(0);
  ring->SetLocalScale({1, 1});
  ring->SetActive(true);
}

void KeyboardManager::HideRing() {
  if (engine::Node* ring = ring_.get()) {
    // Under the root the ring no longer moves or vanishes with the card, and ShowRing can use it
    // again.
    ring->SetParent(&Scene().Root(), false);
    ring->SetActive(false);
  }
}

void KeyboardManager::OnThrow(const std::string& side, const std::string&) {
  // The ring stays with the hand, not with a card flying to the middle.
  if (side == "player") HideRing();
}

}  // namespace game
