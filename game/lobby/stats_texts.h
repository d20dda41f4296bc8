#pragma once
// The words and number formats of the Statistics popup, in Turkish or in English. Turkish writes a
// share as "%75" and a decimal with a comma ("3,5"); English as "75%" and "3.5".

#include <cstdint>
#include <string>
#include <string_view>

#include "game/profile/match_stats.h"

namespace game::stats_text {

std::string Rate(double share, bool turkish);
// One decimal place, rounded.
std::string Decimal(double value, bool turkish);
// A row's date in local time: "24 Dec 18:05", or "24 Dec 2025" for an earlier year than `now`.
std::string Date(std::int64_t utcSeconds, std::int64_t nowUtcSeconds, bool turkish);
std::string_view Difficulty(int difficulty, bool turkish);
std::string_view Result(std::string_view result, bool turkish);
// The match length as the settings name it: the normal game to 51, the long one to 101, any other
// target by its points.
std::string Length(int target, bool turkish);
// Who the match was played against, whom its replay meets again; for a row that did not keep
// them, that its replay meets a new opponent.
std::string Opponent(const MatchRecord& record, bool turkish);
// "58–51", the player's score first.
std::string Score(const MatchRecord& record);

}  // namespace game::stats_text
