#pragma once
// Plain files in the game's data folder, such as the score file an older version left behind.
// Names are relative to the folder ("/user_score.xml" means the file in the folder); a name that
// would reach outside it is refused.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Files {
 public:
  // An empty path is no folder at all (a run that keeps nothing): no file exists in it.
  explicit Files(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // True when `name` is a regular file in the folder.
  bool Exists(std::string_view name) const;
  // The file's lines without their "\n" or "\r\n"; none when it is missing or unreadable. Reads at
  // most kMaxReadBytes; a line cut off by that limit is dropped.
  std::vector<std::string> ReadAllLines(std::string_view name) const;
  // True when the file was there and is gone now.
  bool Delete(std::string_view name) const;
  // Where `name` lives; empty when the name is refused.
  std::filesystem::path PathOf(std::string_view name) const;

  static constexpr std::size_t kMaxReadBytes = 1 << 20;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
