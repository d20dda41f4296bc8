/*
 * Writes sprites and texts onto scene nodes, adding the image or text part a node lacks, and
 * passes a language change on to a screen's game controllers.
 */
#include "game/core/game_controller.h"

namespace game {

void GameController::SetSprite(engine::Node* node, std::string_view path) const {
  if (!node) return;
  if (!node->image) node->image.emplace();
  node->image->sprite = Sprite(path);
}

void GameController::SetText(engine::Node* label, std::string_view text) {
  if (!label) return;
  if (!label->text) label->text.emplace();
  label->text->text = std::string(text);
  // The shadow is only updated: without a text part it stays as it is.
  if (engine::Node* sub = label->Child("Sub"); sub && sub->text) sub->text->text = std::string(text);
}

void TellLanguageChanged(engine::Screen& screen) {
  screen.ForEachController([](engine::Controller& controller) {
    if (auto* game = dynamic_cast<GameController*>(&controller)) game->LanguageChanged();
  });
}

}  // namespace game
