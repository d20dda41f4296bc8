/*
 * Maps clip names to the functions that build them. One constant table feeds both the name list
 * and the lookup, so the two cannot drift apart, and each request builds its clip afresh.
 */
#include "art/sounds.h"

#include <array>

#include "art/sounds_recipes.h"

namespace art {

namespace {

struct Recipe {
  std::string_view name;
  engine::Clip (*make)();
};

// The size must match the rows: a missing row would leave an empty name with a null function
// pointer.
constexpr std::array<Recipe, 12> kRecipes{{
    {"throwingCard", recipes::ThrowingCard},
    {"madePisti", recipes::PistiChime},
    {"winGame", recipes::WinFanfare},
    {"applause", recipes::Applause},
    {"cardLanded", recipes::CardLanded},
    {"coinsSolo", recipes::CoinSolo},
    {"coinsThrown", recipes::CoinsThrown},
    {"explosionSound", recipes::Explosion},
    {"coinsGathering", recipes::CoinsGathering},
    {"wheelSound", recipes::WheelTick},
    {"taDaSound", recipes::TaDa},
    {"tiltSound", recipes::Tilt},
}};

}  // namespace

std::vector<std::string> SoundBook::Names() const {
  std::vector<std::string> names;
  names.reserve(kRecipes.size());
  for (const Recipe& recipe : kRecipes) names.emplace_back(recipe.name);
  return names;
}

engine::Clip SoundBook::Synthesize(std::string_view name) const {
  for (const Recipe& recipe : kRecipes)
    if (recipe.name == name) return recipe.make();
  // An unknown name yields a default clip, not an error.
  return {};
}

}  // namespace art
