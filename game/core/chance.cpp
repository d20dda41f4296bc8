#include "game/core/chance.h"

#include <cctype>

namespace game {

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kCodeLength = 6;
constexpr int kBitsPerCharacter = 5;
constexpr int kFirstGroup = 3;

// Spreads a small number over all 64 bits (splitmix64), so neighbouring match numbers and seeds
// start their streams far apart.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Each stream mixes its seed with its own salt, so one seed gives unrelated streams.
constexpr std::uint64_t kDealSalt = 0x6465616cull;    // "deal"
constexpr std::uint64_t kBotSalt = 0x626f74ull;       // "bot"
constexpr std::uint64_t kNumberSalt = 0x6e756dull;    // "num"

int CharacterValue(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c == 'O') return 0;
  if (c == 'I' || c == 'L') return 1;
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::optional<MatchNumber> ParseDecimal(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value >= kMatchNumberCount) return std::nullopt;
  return static_cast<MatchNumber>(value);
}

std::optional<MatchNumber> ParseCode(std::string_view text) {
  std::string characters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '-' && i == kFirstGroup && characters.size() == kFirstGroup) continue;
    characters += text[i];
  }
  if (characters.size() != kCodeLength) return std::nullopt;
  MatchNumber value = 0;
  for (char c : characters) {
    const int digit = CharacterValue(c);
    if (digit < 0) return std::nullopt;
    value = (value << kBitsPerCharacter) | static_cast<MatchNumber>(digit);
  }
  return value;
}

}  // namespace

std::string DealCode(MatchNumber number) {
  std::string code(kCodeLength + 1, '-');
  int shift = (kCodeLength - 1) * kBitsPerCharacter;
  for (int i = 0, at = 0; i < kCodeLength; ++i, ++at, shift -= kBitsPerCharacter) {
    if (i == kFirstGroup) ++at;
    code[static_cast<std::size_t>(at)] = kAlphabet[(number >> shift) & 31u];
  }
  return code;
}

std::string DealCaption(MatchNumber number, bool turkish) {
  return std::string(turkish ? "El #" : "Deal #") + DealCode(number);
}

std::optional<MatchNumber> ParseMatchNumber(std::string_view text) {
  // The readable form as the game shows it always holds the dash, so digits alone are decimal.
  if (auto decimal = ParseDecimal(text)) return decimal;
  return ParseCode(text);
}

Chance::Chance(std::uint64_t botSeed, std::uint64_t numberSeed)
    : bot(Mix(botSeed ^ kBotSalt)), numbers_(Mix(numberSeed ^ kNumberSalt)) {}

void Chance::StartMatch(MatchNumber number) { deal.Seed(Mix(number ^ kDealSalt)); }

MatchNumber Chance::FreshMatchNumber() {
  return static_cast<MatchNumber>(numbers_.Range(0, static_cast<int>(kMatchNumberCount)));
}

}  // namespace game
