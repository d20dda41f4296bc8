#pragma once
// The tutorial plays one fixed, unshuffled deal, so its guided steps can point at known cards. Hands
// are taken from the front of each side's list four at a time; the middle starts with three cards
// face down under the face-up fourth. The player's first eight throws each lead to the next guided
// step; from the ninth on, a bot without strategy answers every throw.

#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 24> kTutorialPlayerCards = {
    "D10", "H04", "C11", "S12", "D09", "H10", "C02", "S06", "D07", "H11", "C10", "S04",
    "D05", "H12", "C04", "S02", "D01", "H05", "C03", "S09", "D08", "D11", "C05", "H01"};
inline constexpr std::array<std::string_view, 24> kTutorialOpponentCards = {
    "H08", "S11", "C12", "S13", "D02", "H09", "C06", "S10", "D06", "H07", "C09", "S05",
    "H02", "H13", "C08", "S07", "D12", "H03", "C01", "S08", "S01", "S03", "C13", "D13"};
inline constexpr std::array<std::string_view, 4> kTutorialMiddleCards = {"D04", "H06", "C07", "D03"};

// After this throw of the player the bot's reply opens the end-of-deck rules (the player then
// holds one card).
inline constexpr int kTutorialLastRulesStage = 23;

}  // namespace game
