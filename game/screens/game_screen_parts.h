#pragma once
// The pieces of the Game screen's builder: the table, the popups and the in-game menu, each made
// by its own function, and the few widgets they share. Each popup's nodes are its controller's own
// struct, handed over whole; the table's nodes are shared out among the controllers that use them.

#include <functional>
#include <string>
#include <string_view>

#include "engine/build.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/screen.h"
#include "game/lobby/in_game_settings.h"
#include "game/match/deck_end_manager.h"
#include "game/table/end_game_manager.h"
#include "game/table/pisti_animation.h"
#include "game/table/three_card_manager.h"

namespace game::game_screen {

// Labels on the table are white over a dark shadow; on the cream panels they are dark over a
// light one.
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kDarkShadow{0, 0, 0, 0.55f};
inline constexpr engine::Color kInk{0.24f, 0.16f, 0.09f, 1};
inline constexpr engine::Color kLightShadow{1, 1, 1, 0.6f};

// Drawing orders of the popups: each popup draws in its own band of the "Popup" layer, so that
// the later ones lie above the earlier ones and a label sits right above its shadow.
inline constexpr int kThreeCardOrder = 10;
inline constexpr int kDeckEndOrder = 20;
inline constexpr int kMenuOrder = 30;
inline constexpr int kQuestionOrder = 40;
inline constexpr int kEndGameOrder = 50;
static_assert(kThreeCardOrder < PistiAnimation::kBadgeOrder && PistiAnimation::kBadgeOrder < kDeckEndOrder,
              "the pişti badge lies above the three-card overlay and below the deck-end popup");

using engine::build::SizedPicture;
// A label with its "Sub" shadow, the shadow drawn at `order` and the label just above it.
engine::Node& ShadowText(engine::Node& parent, std::string name, std::string text, float size, engine::Color color,
                         engine::Color shadow, float x, float y, float width, int order);
// A picture that is a button, with an optional icon on it.
engine::Node& PictureButton(engine::Engine& engine, engine::Node& parent, std::string name, std::string_view sprite,
                            float widthPx, float heightPx, float x, float y, std::function<void()> onClick,
                            std::string_view icon = {}, float iconPx = 90);

// The table's nodes that controllers are given.
struct TableNodes {
  engine::Node* hud = nullptr;  // the group of the "UI" layer
  engine::Node* gameBg = nullptr;
  engine::Node* playerCardContainer = nullptr;
  engine::Node* opponentCardContainer = nullptr;
  engine::Node* playerInfoBar = nullptr;
  engine::Node* opponentInfoBar = nullptr;
  engine::Node* deck = nullptr;  // the remaining deck's picture, where new cards appear
  engine::Node* deckCountText = nullptr;
  engine::Node* deckCountPlate = nullptr;  // the counter's plate, which goes once the deck is dealt
  engine::Node* playerTakenCards = nullptr;
  engine::Node* opponentTakenCards = nullptr;
  engine::Node* playerContainer = nullptr;
  engine::Node* opponentContainer = nullptr;
  engine::Node* middleContainer = nullptr;
  engine::Node* cardHolder = nullptr;
  engine::Node* cardTemplate = nullptr;
  engine::Node* scoreMiddleCounter = nullptr;
  engine::Node* playerScoreCounter = nullptr;
  engine::Node* opponentScoreCounter = nullptr;
  engine::Node* greenPoint = nullptr;
  engine::Node* playerCountDown = nullptr;
  engine::Node* opponentCountDown = nullptr;
  engine::Node* playerIndicatorOut = nullptr;
  engine::Node* playerIndicatorIn = nullptr;
  engine::Node* opponentIndicatorOut = nullptr;
  engine::Node* opponentIndicatorIn = nullptr;
  engine::Node* threeCardIcon = nullptr;
  engine::Node* pistiAnimIcon = nullptr;
  engine::Node* playerName = nullptr;
  engine::Node* opponentName = nullptr;
  engine::Node* playerRank = nullptr;
  engine::Node* opponentRank = nullptr;
  engine::Node* playerAvatar = nullptr;
  engine::Node* opponentAvatar = nullptr;
};

TableNodes BuildTable(engine::Screen& screen, engine::Node& root);
ThreeCardOverlayNodes BuildThreeCardOverlay(engine::Screen& screen, engine::Node& popups);
DeckEndPopupNodes BuildDeckEndPopup(engine::Screen& screen, engine::Node& popups);
EndGamePopupNodes BuildEndGamePopups(engine::Screen& screen, engine::Node& popups);
InGameMenuNodes BuildMenu(engine::Screen& screen, engine::Node& hud, engine::Node& popups, bool soundOn);

}  // namespace game::game_screen
