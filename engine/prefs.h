#pragma once
// The persistent store of integers and strings. A missing key reads 0 or "".

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Log;

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // 0 when the key is missing or does not hold an integer that fits 32 bits.
  virtual int GetInt(std::string_view key) const = 0;
  // "" when the key is missing or does not hold text.
  virtual std::string GetString(std::string_view key) const = 0;
  // Each write is durable when the setter returns.
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool Has(std::string_view key) const = 0;
};

// The in-memory twin, for unit tests.
class MemoryPreferences : public PreferenceStore {
 public:
  int GetInt(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool Has(std::string_view key) const override;

 private:
  std::map<std::string, std::variant<long long, std::string>, std::less<>> values_;
};

// Opens (or creates) the SQLite store at `file`. A file that cannot be opened or fails its
// integrity check is renamed aside, a fresh store is made and `log` says so. Never returns null:
// when even a fresh file cannot be made, the store lives in memory for this run.
std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& file, Log& log);

}  // namespace engine
