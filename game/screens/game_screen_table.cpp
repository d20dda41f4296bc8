// The table of the Game screen: felt, hand areas, the two player bars, the deck, the middle pile
// with its score, the taken stacks with their counters, the pişti icons and the effect templates.

#include "engine/build.h"
#include "game/screens/game_screen_parts.h"
#include "game/table/table_layout.h"
#include "game/table/theme_manager.h"

namespace game::game_screen {

namespace build = engine::build;

namespace {
// Rows of the table from top to bottom, in world units.
constexpr float kOpponentBarY = 4.42f;
constexpr float kOpponentHandY = 2.9f;
constexpr float kMiddleY = 0.35f;
constexpr float kPlayerHandY = -2.2f;
// A four-card fan reaches further out at its tilted ends than towards the middle: each board is
// tall enough for the whole fan and sits a little off its hand's anchor, towards the ends.
constexpr float kBoardPx = 370;
constexpr float kBoardOffFan = 0.13f;
constexpr float kPlayerBarY = -3.66f;
// The strip along the bottom that the banner ad covers.
constexpr float kBannerPx = 170;
// Columns of the middle band.
constexpr float kDeckX = -2.0f;
constexpr float kMiddlePlateX = 1.45f;
constexpr float kTakenX = 2.3f;
constexpr float kTakenRise = 1.15f;  // how far the stacks sit above and below the middle row
// Columns of a player bar.
constexpr float kAvatarX = -2.05f;
constexpr float kNameLeftX = -1.42f;
// The name ends well before the pişti coin, so a long name shrinks before it touches it.
constexpr float kNameWidth = 1.76f;
constexpr float kPistiIconX = 0.72f;
constexpr float kPistiCountX = 1.08f;
constexpr float kPistiCountWidth = 0.38f;
constexpr float kScorePlateX = 1.95f;
// A card is 192 x 270 reference pixels; a taken stack shows it a little smaller at rest.
constexpr float kCardW = 192, kCardH = 270;
constexpr float kTakenRestScale = 0.3f;  // the stacks bounce from this scale
constexpr float kTakenShownShare = 0.75f;

const engine::Color kRankColor{1.f, 0.87f, 0.45f, 1};
const engine::Color kPointGreen{106 / 255.f, 1, 78 / 255.f, 0};

engine::Node& Layer(engine::Node& root, std::string name, std::string layer) {
  engine::Node& group = build::Group(root, std::move(name));
  group.layer = std::move(layer);
  return group;
}

struct BarNodes {
  engine::Node* bar;
  engine::Node* indicatorOut;
  engine::Node* indicatorIn;
  engine::Node* countDown;
  engine::Node* avatar;
  engine::Node* name;
  engine::Node* rank;
  engine::Node* score;
};

// One player bar: avatar with its turn indicator and countdown ring, name, level, pişti count and
// score. `side` is "Player" or "Opponent"; `field` the lower-case prefix of the field names.
BarNodes BuildBar(engine::Engine& engine, engine::Node& board, engine::Node& hud, const std::string& side,
                  const std::string& field, float y, float avatarRise) {
  BarNodes nodes{};
  nodes.bar = &SizedPicture(engine, board, field + "InfoBar", "Images/GameThemes/PlayerBarBrown", 1040, 150, 0, y);

  engine::Node& seat = build::Group(hud, side + "Seat", kAvatarX, y + avatarRise);
  nodes.indicatorOut = &SizedPicture(engine, seat, field + "IndicatorOut", "UI/IndicatorOut", 300, 300, 0, 0);
  SizedPicture(engine, seat, side + "AvatarFrame", "UI/AvatarFrame", 210, 210, 0, 0);
  nodes.avatar = &SizedPicture(engine, seat, field + "Avatar", "Images/Avatars/1", 180, 180, 0, 0);
  nodes.indicatorIn = &SizedPicture(engine, seat, field + "IndicatorIn", "UI/IndicatorIn", 226, 226, 0, 0);
  nodes.countDown = &SizedPicture(engine, seat, field + "CountDown", "UI/CountDown", 236, 236, 0, 0);
  // The indicators are faded, never hidden; the countdown ring shows only while its side plays.
  nodes.indicatorOut->image->color.a = 0;
  nodes.indicatorIn->image->color.a = 0;
  nodes.countDown->SetActive(false);

  const float nameX = kNameLeftX + kNameWidth / 2;
  nodes.name = &ShadowText(hud, field + "Name", "", 44, kWhite, kDarkShadow, nameX, y + 0.15f, kNameWidth, 0);
  nodes.rank = &ShadowText(hud, field + "Rank", "", 34, kRankColor, kDarkShadow, nameX, y - 0.2f, kNameWidth, 0);
  for (engine::Node* label : {nodes.name, nodes.rank}) {
    label->text->align = engine::TextAlign::Left;
    if (engine::Node* sub = label->Child("Sub"); sub && sub->text) sub->text->align = engine::TextAlign::Left;
  }

  SizedPicture(engine, hud, side + "PistiIcon", "UI/PistiIcon", 100, 100, kPistiIconX, y);
  ShadowText(hud, side + "PistiScore", "0", 46, kWhite, kDarkShadow, kPistiCountX, y, kPistiCountWidth, 0);
  engine::Node& plate = SizedPicture(engine, hud, side + "ScorePlate", "UI/ScorePlate", 260, 110, kScorePlateX, y);
  nodes.score = &ShadowText(plate, field + "ScoreCounter", "0", 60, kWhite, kDarkShadow, 0, 0, 1.3f, 0);
  return nodes;
}

// A side's pile of taken cards with its counter on the side that faces the middle row, clear of the
// hand's board. `towardsMiddle` is +1 for a pile below the middle row, -1 for one above it.
engine::Node& BuildTakenStack(engine::Engine& engine, engine::Node& board, engine::Node& hud, const std::string& side,
                              float y, float towardsMiddle) {
  const float shown = kTakenShownShare / kTakenRestScale;
  engine::Node& stack =
      SizedPicture(engine, board, side + "TakenCards", "Images/Cards/BackofCards/BlueBack", kCardW * shown,
                   kCardH * shown, kTakenX, y);
  stack.SetLocalScale({kTakenRestScale, kTakenRestScale});
  // Until the side takes its first cards the pile is an empty place, not a card back.
  SizedPicture(engine, stack, "EmptySlot", "UI/CardSlot", kCardW * shown, kCardH * shown, 0, 0);
  ShowTakenPile(&stack, 0);
  const float plateY = y + towardsMiddle * (build::Px(kCardH) * kTakenShownShare / 2 + 0.12f);
  engine::Node& plate = SizedPicture(engine, hud, side + "TakenPlate", "UI/TakenPlate", 120, 80, kTakenX, plateY);
  ShadowText(plate, side + "TakenCounter", "0", 40, kWhite, kDarkShadow, 0, 0, 0.6f, 0);
  return stack;
}
}  // namespace

TableNodes BuildTable(engine::Screen& screen, engine::Node& root) {
  engine::Engine& engine = screen.GetEngine();
  TableNodes t;

  engine::Node& felt = Layer(root, "Felt", "Background");
  t.gameBg = &SizedPicture(engine, felt, "gameBg", "UI/FeltBg", 1080, 1920, 0, 0);
  t.gameBg->image->color = ThemeManager::kSceneTableColor;

  engine::Node& board = Layer(root, "Board", "Table");
  engine::Node& cardLayer = Layer(root, "CardLayer", "Cards");
  engine::Node& hud = Layer(root, "Hud", "UI");
  t.hud = &hud;

  const float bannerH = build::Px(kBannerPx);
  build::Solid(board, "BannerArea", engine::Color{0, 0, 0, 0.35f}, build::kScreenWidth, bannerH, 0,
               -build::kScreenHeight / 2 + bannerH / 2);

  t.opponentCardContainer =
      &SizedPicture(engine, board, "opponentCardContainer", "Images/GameThemes/CardContainerBrown", 1000, kBoardPx, 0,
                    kOpponentHandY + kBoardOffFan);
  t.playerCardContainer = &SizedPicture(engine, board, "playerCardContainer", "Images/GameThemes/CardContainerBrown",
                                        1000, kBoardPx, 0, kPlayerHandY - kBoardOffFan);

  // The avatars stand a little above their bars, the bot's no higher than the screen's edge.
  const BarNodes opponent = BuildBar(engine, board, hud, "Opponent", "opponent", kOpponentBarY, 0);
  const BarNodes player = BuildBar(engine, board, hud, "Player", "player", kPlayerBarY, 0.06f);
  t.opponentInfoBar = opponent.bar;
  t.playerInfoBar = player.bar;
  t.opponentIndicatorOut = opponent.indicatorOut;
  t.opponentIndicatorIn = opponent.indicatorIn;
  t.opponentCountDown = opponent.countDown;
  t.playerIndicatorOut = player.indicatorOut;
  t.playerIndicatorIn = player.indicatorIn;
  t.playerCountDown = player.countDown;
  t.opponentAvatar = opponent.avatar;
  t.playerAvatar = player.avatar;
  t.opponentName = opponent.name;
  t.playerName = player.name;
  t.opponentRank = opponent.rank;
  t.playerRank = player.rank;
  t.opponentScoreCounter = opponent.score;
  t.playerScoreCounter = player.score;

  // The deck: a stack edge under the top card's back, with the number of cards left on it.
  t.deck = &SizedPicture(engine, board, "deckPlaceHolder", "Images/Cards/BackofCards/BlueBack", kCardW, kCardH,
                         kDeckX, kMiddleY);
  engine::Node& edge = SizedPicture(engine, *t.deck, "DeckEdge", "UI/DeckStack", 210, 290, 0.04f, -0.05f);
  edge.order = -1;
  // The counter sits on its own plate so that it reads over any card back, and stays when the
  // deck picture goes with the last hands.
  t.deckCountPlate = &SizedPicture(engine, hud, "DeckCountPlate", "UI/TakenPlate", 140, 90, kDeckX, kMiddleY);
  engine::Node& countPlate = *t.deckCountPlate;
  t.deckCountText = &ShadowText(countPlate, "deckCountText", "52", 56, kWhite, kDarkShadow, 0, 0, 0.7f, 0);

  t.opponentTakenCards = &BuildTakenStack(engine, board, hud, "Opponent", kMiddleY + kTakenRise, -1);
  t.playerTakenCards = &BuildTakenStack(engine, board, hud, "Player", kMiddleY - kTakenRise, 1);

  engine::Node& middlePlate = SizedPicture(engine, hud, "MiddlePlate", "UI/MiddlePlate", 180, 110, kMiddlePlateX,
                                           kMiddleY);
  t.scoreMiddleCounter = &ShadowText(middlePlate, "MiddleScore", "0", 56, kWhite, kDarkShadow, 0, 0, 0.9f, 0);
  t.threeCardIcon = &SizedPicture(engine, hud, "threeCardIcon", "UI/ThreeCardIconBlue", 130, 130, kMiddlePlateX,
                                  kMiddleY - 0.75f);

  // Hands and the middle pile; new cards are made under the card holder at the deck.
  t.opponentContainer = &build::Group(cardLayer, "OpponentContainer", 0, kOpponentHandY);
  t.middleContainer = &build::Group(cardLayer, "MiddleContainer", 0, kMiddleY);
  t.playerContainer = &build::Group(cardLayer, "PlayerContainer", 0, kPlayerHandY);
  t.cardHolder = &build::Group(cardLayer, "cardHolder");
  t.cardTemplate = &SizedPicture(engine, cardLayer, "cards", "Images/Cards/BackofCards/BlueBack", kCardW, kCardH,
                                 kDeckX, kMiddleY);
  t.cardTemplate->layer = "Cards";
  t.cardTemplate->SetActive(false);

  // The effects: the pişti badge appears over the middle pile; floating points rise over scores.
  engine::Node& pistiCollector = build::Group(hud, "PistiCollector", 0, kMiddleY);
  t.pistiAnimIcon = &SizedPicture(engine, pistiCollector, "pistiAnimIcon", "UI/PistiBadge", 560, 320, 0, 0);
  t.pistiAnimIcon->image->color.a = 0;  // the template stays invisible; its copies fade in
  engine::Node& pointCollector = build::Group(hud, "PointCollector");
  t.greenPoint = &SizedPicture(engine, pointCollector, "greenPoint", "UI/GreenPoint", 200, 90, 0, 0);
  t.greenPoint->text.emplace();
  t.greenPoint->text->text = "+0";
  t.greenPoint->text->size = 56;
  t.greenPoint->text->color = kPointGreen;
  t.greenPoint->SetLocalScale({0, 0});
  t.greenPoint->layer = "UI";
  t.greenPoint->order = 5;
  return t;
}

}  // namespace game::game_screen
