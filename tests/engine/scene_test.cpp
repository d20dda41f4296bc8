/*
 * Drives the scene tree, touch and scroll routing, script parsing and text entry, and checks what
 * comes out. The tests that need an engine build their own EngineFixture, add nodes to its scene
 * and hang callbacks on them that count or record. Input goes in through calls such as Tap, Wheel,
 * Drag and TapNode, and a frame is run before the recorded results are read. The scene owns the
 * nodes, so a reference to a destroyed one must not be used once that frame has ended. The script
 * tests need no engine: they hand one line to ParseScriptLine and look at the command or the error
 * it leaves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/dump.h"
#include "engine/script.h"
#include "engine/utf8.h"
#include "engine_test_support.h"

namespace {

using enginetest::EngineFixture;

// Compares x and y but not z, so a caller that cares about depth has to check it separately.
void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
}

TEST(Scene, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
  EngineFixture f;
  engine::Node& parent = f.Scene().Create("parent");
  parent.SetLocalPosition({1, 2, 0});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 2});
  engine::Node& card = f.Scene().Create("card");
  card.SetLocalPosition({3, 1, 0});
  card.SetLocalRotation(10);

  // Keeping the world placement means solving for new local values. The offset from the parent is
  // (2, -1); turned back by 90 degrees it is (-1, -2), and halved for the parent's scale it is
  // (-0.5, -1). The local rotation becomes 10 - 90 = -80 and the local scale 1 / 2 = 0.5.
  card.SetParent(&parent, true);
  ExpectNear(card.WorldPosition(), {3, 1, 0});
  EXPECT_NEAR(card.WorldRotation(), 10, 1e-3);
  EXPECT_NEAR(card.WorldScale().x, 1, 1e-4);
  EXPECT_EQ(card.Path(), "parent/card");

  // The new parent has no scale of its own, so the 0.5 left over from the first move now shows in
  // the world as well: the card shrinks to half size instead of being corrected back to 1.
  engine::Node& other = f.Scene().Create("other");
  card.SetParent(&other, false);
  EXPECT_NEAR(card.LocalScale().x, 0.5f, 1e-4) << "without keeping world placement the local values stay";
}

// The world placement worked out afresh from every local value up the chain.
engine::Affine ChainTransform(const engine::Node& node) {
  // Parent times local, in that order, applies the node's own placement first and then each
  // ancestor's. Nothing is cached here, which makes it a fair yardstick for WorldTransform.
  const engine::Affine local = engine::Affine::Trs(node.LocalPosition().xy(), node.LocalRotation(), node.LocalScale());
  return node.Parent() ? ChainTransform(*node.Parent()) * local : local;
}

TEST(Scene, WorldPlacementFollowsEveryChangeAboveANodeAfterItWasRead) {
  EngineFixture f;
  engine::Node& table = f.Scene().Create("table");
  engine::Node& hand = table.AddChild("hand");
  engine::Node& card = hand.AddChild("card");
  engine::Node& badge = card.AddChild("badge");
  engine::Node& elsewhere = f.Scene().Create("elsewhere");
  elsewhere.SetLocalPosition({-5, 4, 2});
  badge.SetLocalPosition({0.5f, 0.25f, 1});
  // The changes run in this order on the same nodes and add up, so a later step depends on what
  // the earlier ones left. They reach the badge from its parent, its grandparent and the node
  // above that, and one swaps the chain itself.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"the top moves", [&] { table.SetLocalPosition({2, -1, 3}); }},
      {"the middle turns", [&] { hand.SetLocalRotation(30); }},
      {"the middle grows", [&] { hand.SetLocalScale({2, 0.5f}); }},
      {"the card is placed in the world", [&] { card.SetWorldPosition({1, 1, 7}); }},
      {"the card is turned in the world", [&] { card.SetWorldRotation(-45); }},
      {"the card moves to another parent", [&] { card.SetParent(&elsewhere, false); }},
      {"the new parent turns", [&] { elsewhere.SetLocalRotation(90); }},
  };
  for (const auto& [what, change] : changes) {
    (void)badge.WorldPosition();  // read before every change, so that a stale copy would show
    change();
    const engine::Affine expected = ChainTransform(badge);
    const engine::Affine got = badge.WorldTransform();
    // All six matrix entries are compared because an uneven scale such as (2, 0.5) above a turned
    // card shears it, and a sheared placement cannot be told from position, rotation and scale
    // alone.
    for (auto [a, b] : {std::pair{got.a, expected.a}, {got.b, expected.b}, {got.c, expected.c},
                        {got.d, expected.d}, {got.tx, expected.tx}, {got.ty, expected.ty}})
      EXPECT_NEAR(a, b, 1e-4) << what;
    // Depth is a plain sum of the local z values up the chain; rotation and scale have no part in
    // it.
    EXPECT_FLOAT_EQ(badge.WorldDepth(), badge.LocalPosition().z + card.LocalPosition().z +
                                            badge.Parent()->Parent()->WorldDepth()) << what;
    // Rotations add up in the same way. The badge is not turned itself, so its world rotation must
    // equal the card's.
    EXPECT_NEAR(badge.WorldRotation(), card.Parent()->WorldRotation() + card.LocalRotation(), 1e-4) << what;
  }
  // Under the hand at 30 degrees, a world rotation of -45 was stored as a local -75. The move kept
  // that value, and the new parent's 90 brings it to 15.
  EXPECT_NEAR(card.WorldRotation(), 90 - 45 - 30, 1e-3) << "the local turn was kept when the card moved";
  ExpectNear(badge.WorldPosition(), {ChainTransform(badge).tx, ChainTransform(badge).ty, 0});
}

// The scale is dumped with its sign but the size as a magnitude: the panel's 4 by 3 becomes 4 *
// 0.5 = 2 by 3 * 2 = 6, and the icon's 1 by 1.4 becomes 0.5 by 2.8.
TEST(Scene, TheDumpGivesTheDrawnSizeAfterScale) {
  EngineFixture f;
  engine::Node& popup = f.Scene().Create("popup");
  popup.SetLocalScale({0.5f, -2});  // a mirrored parent still draws a positive size
  engine::Node& panel = popup.AddChild("panel");
  panel.size = {4, 3};
  engine::Node& icon = popup.AddChild("icon");
  icon.image.emplace();
  icon.image->sprite.size = {1, 1.4f};  // never sized: drawn at the sprite's own size
  const std::string dump = engine::DumpScene(f.Scene(), "Test", 0);
  // The text between name and size is the same for both children. Searching for it in one piece
  // ties each size to its own node, and also fixes the order and spacing of the fields in the
  // dump.
  const std::string placed = "\"pos\": [0, 0], \"rot\": 0, \"scale\": [0.5, -2], ";
  EXPECT_NE(dump.find("\"name\": \"panel\", " + placed + "\"size\": [2, 6]"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"name\": \"icon\", " + placed + "\"size\": [0.5, 2.8]"), std::string::npos) << dump;
}

TEST(Scene, FindTemplatesAndDestructionAtTheEndOfTheFrame) {
  EngineFixture f;
  engine::Node& hidden = f.Scene().Create("X");
  hidden.SetActive(false);
  engine::Node& shown = f.Scene().Create("X");
  EXPECT_EQ(f.Scene().Find("X"), &shown) << "find returns the first active node";
  EXPECT_EQ(f.Scene().FindAny("X"), &hidden);

  engine::Node& tmpl = f.Scene().Create("cards");
  tmpl.AddChild("Txt").text.emplace();
  engine::Node& copy = f.Scene().Instantiate(tmpl, {1, 1, 0});
  // Stops the test here if the child was not copied, since the next line goes through the pointer.
  ASSERT_NE(copy.Child("Txt"), nullptr);
  EXPECT_TRUE(copy.Child("Txt")->text.has_value());

  // The reference turns false when the node is freed, so it can still be asked after the frame,
  // when using copy itself would no longer be allowed.
  engine::NodeRef ref(&copy);
  f.Scene().Destroy(&copy);
  EXPECT_TRUE(ref) << "a destroyed node lives until the end of the frame";
  EXPECT_EQ(f.Scene().Find("cards"), &tmpl);
  f.Frames(1);
  EXPECT_FALSE(ref);
}

TEST(Touch, GoesToTheTopmostTakerAndADimmerSwallowsIt) {
  EngineFixture f;
  int card = 0, button = 0;
  engine::Node& c = f.Scene().Create("card");
  c.size = {1, 1.4f};
  c.onTouch = [&] { ++card; };
  c.layer = "Cards";

  // The card reaches 0.5 to each side and 0.7 up and down from the origin, so this point lies
  // inside it.
  f.Engine().Tap({0.2f, 0.3f});
  f.Frames(1);
  EXPECT_EQ(card, 1);

  engine::Node& dimmer = f.Scene().Create("dimmer");
  // Larger than the visible world, which is 5.625 by 10 units, so no part of the card is left
  // uncovered.
  dimmer.size = {6, 11};
  dimmer.blocksTouches = true;
  dimmer.layer = "Popup";
  engine::Node& b = dimmer.AddChild("OkButton");
  b.size = {2, 1};
  // The button spans y from -3.5 to -2.5. It lies within the dimmer as well, so its click shows
  // that a blocking node does not keep touches from its own children.
  b.SetLocalPosition({0, -3, 0});
  b.button.emplace();
  b.button->onClick = [&] { ++button; };

  f.Engine().Tap({0.2f, 0.3f});  // on the card, under the dimmer
  f.Engine().Tap({0, -3});       // on the button
  f.Frames(1);
  EXPECT_EQ(card, 1);
  EXPECT_EQ(button, 1);

  b.button->interactable = false;
  // Tapping by name must respect the same flag as a tap at a point, so the count stays where it
  // was.
  f.Engine().TapNode("OkButton");
  f.Frames(1);
  EXPECT_EQ(button, 1) << "a button that is not interactable does nothing";
}

// The wheel and a drag move the list under them, through the buttons on it but not through a
// popup's dimmer laid over it; a drag goes by where it started.
TEST(Touch, TheWheelAndADragMoveTheListUnderThemUnlessADimmerCoversIt) {
  EngineFixture f;
  std::vector<engine::ScrollInput> got;
  engine::Node& list = f.Scene().Create("list");
  // The list covers x from -2 to 2 and y from -3 to 3. The drag from x = 3 therefore begins
  // outside it, even though it ends inside.
  list.size = {4, 6};
  list.onScroll = [&](const engine::ScrollInput& input) { got.push_back(input); };
  engine::Node& button = list.AddChild("RowButton");
  button.size = {1, 1};
  button.button.emplace();

  f.Engine().Wheel({0, 0}, -1);            // on the button: the list under it moves
  f.Engine().Drag({1, 2}, {1, 2.5f});      // a finger drawn up half a unit
  f.Engine().Drag({3, 0}, {0, 1});         // started beside the list: nothing
  f.Engine().Wheel({0, 0}, 0);             // no turn at all
  f.Frames(1);
  // An assertion rather than an expectation, because the lines below index both entries. Two of
  // the four inputs must have arrived: the first wheel turn and the first drag.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_GT(got[0].rows, 0) << "turning the wheel towards the player goes down the list";
  EXPECT_FLOAT_EQ(got[1].dragUp, 0.5f);

  engine::Node& dimmer = f.Scene().Create("dimmer");
  dimmer.size = {6, 11};
  dimmer.blocksTouches = true;
  dimmer.layer = "Popup";
  f.Engine().Wheel({0, 0}, 2);
  f.Engine().Drag({1, 2}, {1, 1});
  f.Frames(1);
  EXPECT_EQ(got.size(), 2u);
  // The lookup gives null under the dimmer rather than the list behind it, which is why the count
  // above did not grow.
  EXPECT_EQ(f.Engine().ScrollTarget({0, 0}), nullptr);
}

TEST(Scene, TappingANameReachesTheTopmostDrawnNodeOfThatNameThatTakesTouches) {
  EngineFixture f;
  std::vector<std::string> tapped;
  // Adds a button named Ok that records who was tapped. The pointer who is captured by value, as
  // the parameter is gone when the click comes, while tapped is captured by reference and has to
  // outlive the callbacks.
  auto button = [&](engine::Node& parent, const char* who, const char* layer) -> engine::Node& {
    engine::Node& node = parent.AddChild("Ok");
    node.layer = layer;
    node.button.emplace();
    node.button->onClick = [&tapped, who] { tapped.push_back(who); };
    return node;
  };
  engine::Node& low = f.Scene().Create("low");
  engine::Node& popup = f.Scene().Create("popup");
  button(low, "below", "Default");
  button(popup, "popup", "Popup");
  engine::Node& hidden = button(f.Scene().Root(), "hidden", "Ads");
  hidden.SetActive(false);
  popup.AddChild("Ok").layer = "Ads";  // on top of all, but takes no touches

  // Each step keeps the effect of the earlier ones. A null name means that no button at all may be
  // clicked.
  const std::vector<std::pair<std::function<void()>, const char*>> steps = {
      {[] {}, "popup"},
      {[&] { f.Scene().Destroy(&low); }, "popup"},
      {[&] { popup.SetActive(false); }, nullptr},  // the one left is not drawn
  };
  for (const auto& [change, expected] : steps) {
    change();
    // Cleared each time so that the comparison sees this step's taps alone, and a tap that reached
    // two buttons would fail too.
    tapped.clear();
    f.Engine().TapNode("Ok");
    f.Frames(1);
    EXPECT_EQ(tapped, expected ? std::vector<std::string>{expected} : std::vector<std::string>{});
  }
}

TEST(Script, ParsesEveryCommandAndRejectsBadLines) {
  struct Case {
    const char* line;
    bool ok;
    engine::ScriptCommand::Kind kind;
  };
  using K = engine::ScriptCommand::Kind;
  // For a rejected line the kind is a filler and is not compared. The word count decides between
  // the two forms of tap: one word is a node's name, two numbers are a point. The wheel takes
  // whole rows within a limit, so 1.5 and 1e9 are both refused.
  const Case cases[] = {
      {"wait 0.5", true, K::Wait},          {"waitfor LogoutYes 3", true, K::WaitFor},
      {"tap PlayButton", true, K::TapName}, {"tap 540 1700", true, K::TapPoint},
      {"type Çağ Demir", true, K::Type},    {"screenshot a.png", true, K::Screenshot},
      {"dump s.json", true, K::Dump},       {"quit", true, K::Quit},
      {"wait", false, K::Wait},             {"wait -1", false, K::Wait},
      {"wait soon", false, K::Wait},        {"tap 1 2 3", false, K::Wait},
      {"jump 3", false, K::Wait},           {"waitfor X", false, K::Wait},
      {"key Escape", true, K::Key},         {"key", false, K::Wait},
      {"key Q", false, K::Wait},            {"key 5", false, K::Wait},
      {"drag 400 1400 400 1000", true, K::Drag}, {"drag 400 1400", false, K::Wait},
      {"drag a b c d", false, K::Wait},     {"wheel 540 900 -2", true, K::Wheel},
      {"wheel 540 900", false, K::Wait},    {"wheel 540 900 1.5", false, K::Wait},
      {"wheel 540 900 1e9", false, K::Wait},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto cmd = engine::ParseScriptLine(c.line, error);
    EXPECT_EQ(cmd.has_value(), c.ok) << c.line << " " << error;
    if (cmd && c.ok) {
      EXPECT_EQ(cmd->kind, c.kind) << c.line;
    }
    if (!c.ok) {
      EXPECT_FALSE(error.empty()) << c.line;
    }
  }
  std::string error;
  // The argument is the rest of the line, inner space included, not just the first word.
  EXPECT_EQ(engine::ParseScriptLine("type Çağ Demir", error)->argument, "Çağ Demir");
  // Script points are pixels from the top left with y going down, while the world has its origin
  // in the middle with y going up. At 192 pixels a unit, half of 1080 gives -2.8125 and half of
  // 1920 gives 5.
  const engine::Vec2 corner = engine::ReferenceToWorld(0, 0);
  EXPECT_NEAR(corner.x, -2.8125f, 1e-5);
  EXPECT_NEAR(corner.y, 5.f, 1e-5);
}

// A wait the game cannot keep is a bad line: it would freeze the clock or spin for ever.
TEST(Script, WaitsThatCannotBeKeptAreBadLines) {
  struct Case {
    const char* line;
    bool ok;
  };
  // The range runs from 0 to 86400 with both ends allowed. 1e400 is too large for a double, and
  // nan needs a case of its own because it compares false with either bound.
  const Case cases[] = {
      {"wait 0", true},          {"wait 86400", true},      {"waitfor X 86400", true}, {"wait 86400.5", false},
      {"wait 1.5e17", false},    {"wait 1e400", false},     {"wait inf", false},       {"wait -inf", false},
      {"wait nan", false},       {"wait -1", false},        {"wait -0.01", false},     {"waitfor X 1e5", false},
      {"waitfor X -3", false},   {"waitfor X nan", false},  {"wait soon", false},      {"wait 1s", false},
      {"wait", false},           {"wait 1 2", false},       {"waitfor X", false},      {"waitfor X 1 2", false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto cmd = engine::ParseScriptLine(c.line, error);
    EXPECT_EQ(cmd.has_value(), c.ok) << c.line << " " << error;
    // The error must be empty exactly when the line parses, so that a caller may go by either one.
    EXPECT_EQ(error.empty(), c.ok) << c.line;
  }
}

// Key names are SDL's, in any case, and the rest of the line is the name ("AC Back").
TEST(Script, KeyLinesNameTheKeysAsSdlDoes) {
  using engine::Key;
  // Several names can lead to one key: Return and Keypad Enter both give Enter. For that reason
  // the loop reads back the name KeyName gives and not the text of the line.
  const std::pair<const char*, Key> cases[] = {
      {"key Escape", Key::Escape}, {"key AC Back", Key::Back},     {"key Return", Key::Enter},
      {"key return", Key::Enter},  {"key Keypad Enter", Key::Enter}, {"key space", Key::Space},
      {"key Left", Key::Left},     {"key Right", Key::Right},      {"key 1", Key::Digit1},
      {"key 4", Key::Digit4},      {"key F11", Key::FullScreen},   {"key Up", Key::Up},
      {"key down", Key::Down},     {"key PageUp", Key::PageUp},    {"key PageDown", Key::PageDown},
      {"key Home", Key::Home},     {"key End", Key::End},
  };
  for (const auto& [line, key] : cases) {
    std::string error;
    const auto cmd = engine::ParseScriptLine(line, error);
    ASSERT_TRUE(cmd) << line << " " << error;
    EXPECT_EQ(cmd->key, key) << line;
    EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << "SDL's own name for it reads back";
  }
}

TEST(TextInput, CountsCharactersAndDropsControlCharacters) {
  EngineFixture f;
  engine::Node& field = f.Scene().Create("NameInput");
  field.size = {3, 0.6f};
  field.textField.emplace();
  field.textField->maxLength = 5;
  engine::Node& label = field.AddChild("Txt");
  label.text.emplace();
  field.textField->label = &label;
  // The tap gives the field the focus, and a frame has to run before the typed text can reach it.
  f.Engine().TapNode("NameInput");
  f.Frames(1);
  // The literal is split because a hex escape takes in every hex digit after it: unsplit, the a
  // would become part of the \x01.
  f.Engine().TypeText("Ç\x01" "ağ\n");
  EXPECT_EQ(label.text->text, "Çağ");
  // Three characters are in and five are allowed, so the first two of these four fit and the rest
  // are dropped. The value is then nine bytes long.
  f.Engine().TypeText("ıİşŞ");
  EXPECT_EQ(field.textField->value, "Çağıİ") << "the limit counts characters, not bytes";
  f.Engine().Backspace();
  EXPECT_EQ(field.textField->value, "Çağı");
  // Ill-formed UTF-8 never reaches the field: a surrogate, overlong forms, a code point past
  // U+10FFFF, a cut sequence and stray continuation bytes are all refused.
  f.Engine().Backspace();
  // Down to two characters, which leaves room for three: a bad byte that got through would show in
  // the value instead of being cut by the limit.
  f.Engine().Backspace();
  f.Engine().TypeText("\xED\xA0\x80" "\xC0\xAF" "\xE0\x80\xAF" "\xF4\x90\x80\x80" "\x80\xBF" "a\xE2\x82");
  EXPECT_EQ(field.textField->value, "Çaa");
  EXPECT_EQ(engine::SplitCharacters("\xED\xA0\x80").size(), 3u) << "each bad byte is one replacement";
}

}  // namespace

TEST(Scene, FindKeepsTreeOrderThroughRenamesAndInactiveParents) {
  EngineFixture f;
  engine::Node& closed = f.Scene().Create("Popup");
  closed.SetActive(false);
  engine::Node& inside = closed.AddChild("Button");
  EXPECT_EQ(f.Scene().Find("Button"), nullptr) << "nothing under an inactive parent is found";

  // Tree order goes into a node's children before its next sibling, so the Button under Row comes
  // before the top-level one created after it.
  engine::Node& first = f.Scene().Create("Row");
  engine::Node& later = first.AddChild("Button");
  engine::Node& top = f.Scene().Create("Button");
  EXPECT_EQ(f.Scene().Find("Button"), &later) << "of several active ones the first in tree order wins";
  closed.SetActive(true);
  // The popup was created first, so once it is active its child overtakes the earlier answer
  // without any node being moved.
  EXPECT_EQ(f.Scene().Find("Button"), &inside);

  inside.SetName("Closed");
  EXPECT_EQ(f.Scene().Find("Closed"), &inside);
  EXPECT_EQ(f.Scene().Find("Button"), &later) << "a renamed node is found by its new name only";
  // The node still exists until the frame ends, but Find has to pass over it at once; the same
  // question after the frame must give the same answer.
  f.Scene().Destroy(&later);
  EXPECT_EQ(f.Scene().Find("Button"), &top) << "a node waiting to be destroyed is not found";
  f.Frames(1);
  EXPECT_EQ(f.Scene().Find("Button"), &top);
  EXPECT_EQ(f.Scene().Find("Nobody"), nullptr);
}
