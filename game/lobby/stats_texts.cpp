/*
 * Builds the popup's strings from plain numbers and match records. The public functions keep
 * nothing between calls and need no order; each but Score takes the language as a flag. Numbers
 * are rounded to whole units before they are split into text, and dates pass through local time
 * and a month table.
 */
#include "game/lobby/stats_texts.h"

#include <array>
#include <cmath>
#include <ctime>

#include "game/opponent/opponent_styles.h"

namespace game::stats_text {

namespace {
constexpr std::array<std::string_view, 12> kMonthsEnglish{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 12> kMonthsTurkish{"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                                         "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};

std::tm Local(std::int64_t utcSeconds) {
  const auto time = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  // localtime_r fills the caller's struct; the shared buffer of localtime could be overwritten by
  // the second conversion in Date.
  localtime_r(&time, &local);
  return local;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
}  // namespace

std::string Rate(double share, bool turkish) {
  // A share of 0.754 becomes 75.4 and rounds to 75; halves round away from zero.
  const std::string percent = std::to_string(static_cast<int>(std::lround(share * 100)));
  return turkish ? "%" + percent : percent + "%";
}

std::string Decimal(double value, bool turkish) {
  const long long tenths = std::llround(value * 10);
  // 3.46 has become 35 tenths: 35 / 10 gives 3, 35 % 10 gives 5. A negative remainder would bring
  // a second minus sign, hence llabs.
  return std::to_string(tenths / 10) + (turkish ? "," : ".") + std::to_string(std::llabs(tenths % 10));
}

std::string Date(std::int64_t utcSeconds, std::int64_t nowUtcSeconds, bool turkish) {
  const std::tm when = Local(utcSeconds);
  const std::tm now = Local(nowUtcSeconds);
  const auto& months = turkish ? kMonthsTurkish : kMonthsEnglish;
  const std::string day = std::to_string(when.tm_mday) + " " + std::string(months[static_cast<std::size_t>(when.tm_mon)]);
  // tm_year counts from 1900, so 125 prints as 2025.
  if (when.tm_year != now.tm_year) return day + " " + std::to_string(when.tm_year + 1900);
  return day + " " + TwoDigits(when.tm_hour) + ":" + TwoDigits(when.tm_min);
}

std::string_view Difficulty(int difficulty, bool turkish) {
  const OpponentStyle* style = StyleWithId(difficulty);
  // An id that matches no style is shown under the last one in the list.
  if (!style) style = &OpponentStyles().back();
  return turkish ? style->turkish : style->english;
}

std::string_view Result(std::string_view result, bool turkish) {
  if (result == kResultWon) return turkish ? "Kazandın" : "Won";
  if (result == kResultLost) return turkish ? "Kaybettin" : "Lost";
  // Any result that is neither won nor lost reads as left.
  return turkish ? "Ayrıldın" : "Left";
}

std::string Length(int target, bool turkish) {
  if (target == 51) return turkish ? "Standart" : "Normal Game";
  if (target == 101) return turkish ? "Uzun Oyun" : "Long Game";
  return std::to_string(target) + (turkish ? " puan" : " points");
}

std::string Opponent(const MatchRecord& record, bool turkish) {
  if (!record.HasOpponent()) return turkish ? "Rakip kayıtlı değil: yeni rakiple oynanır" : "Opponent not kept: a new one plays";
  return (turkish ? "Rakip: " : "vs ") + record.opponentName + " · Lvl " + std::to_string(record.opponentRank);
}

std::string Score(const MatchRecord& record) {
  return std::to_string(record.playerScore) + "–" + std::to_string(record.opponentScore);
}

}  // namespace game::stats_text
