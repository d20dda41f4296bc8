#include "engine/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// `name` as a path inside the folder, or empty when it would step out of it.
fs::path RelativeName(std::string_view name) {
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  if (name.empty() || name.find('\0') != std::string_view::npos) return {};
  const fs::path relative(name);
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return {};
  for (const fs::path& part : relative)
    if (part == "..") return {};
  return relative;
}

// True when `path` lies under `folder`, both already resolved.
bool IsInside(const fs::path& path, const fs::path& folder) {
  auto folderPart = folder.begin();
  auto pathPart = path.begin();
  for (; folderPart != folder.end(); ++folderPart, ++pathPart) {
    if (folderPart->empty()) continue;  // the trailing "" of a folder that ends in '/'
    if (pathPart == path.end() || *pathPart != *folderPart) return false;
  }
  return pathPart != path.end();
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

fs::path Files::PathOf(std::string_view name) const {
  // No folder has no files; an empty path would otherwise mean the working folder.
  if (folder_.empty()) return {};
  const fs::path relative = RelativeName(name);
  if (relative.empty()) return {};
  const fs::path path = folder_ / relative;
  // Symbolic links may still lead out of the folder; follow them before trusting the name.
  std::error_code error;
  const fs::path resolvedFolder = fs::weakly_canonical(fs::absolute(folder_, error), error);
  if (error) return {};
  const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error || !IsInside(resolved, resolvedFolder)) return {};
  return path;
}

bool Files::Exists(std::string_view name) const {
  const fs::path path = PathOf(name);
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

std::vector<std::string> Files::ReadAllLines(std::string_view name) const {
  std::vector<std::string> lines;
  // Only regular files: opening a pipe or a device could block or never end.
  if (!Exists(name)) return lines;
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(PathOf(name).c_str(), "rb"));
  if (!file) return lines;
  std::string current;
  std::string chunk(64 * 1024, '\0');
  std::size_t total = 0;
  while (total < kMaxReadBytes) {
    const std::size_t wanted = std::min(chunk.size(), kMaxReadBytes - total);
    const std::size_t got = std::fread(chunk.data(), 1, wanted, file.get());
    if (got == 0) break;
    total += got;
    for (std::size_t start = 0; start < got;) {
      const auto newline = static_cast<const char*>(std::memchr(chunk.data() + start, '\n', got - start));
      const std::size_t end = newline != nullptr ? static_cast<std::size_t>(newline - chunk.data()) : got;
      current.append(chunk, start, end - start);
      if (newline == nullptr) break;
      if (!current.empty() && current.back() == '\r') current.pop_back();
      lines.push_back(std::move(current));
      current.clear();
      start = end + 1;
    }
  }
  // The end of the file closes its last line, a newline or not; the read limit does not.
  char extra = 0;
  const bool cutOff = total >= kMaxReadBytes && std::fread(&extra, 1, 1, file.get()) == 1;
  if (!current.empty() && !cutOff && std::ferror(file.get()) == 0) {
    if (current.back() == '\r') current.pop_back();
    lines.push_back(std::move(current));
  }
  return lines;
}

bool Files::Delete(std::string_view name) const {
  if (!Exists(name)) return false;
  std::error_code error;
  return fs::remove(PathOf(name), error) && !error;
}

}  // namespace engine
