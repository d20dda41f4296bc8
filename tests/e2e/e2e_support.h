#pragma once
// Runs the real binaries in a scratch folder and reads what they leave behind.

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

namespace e2e {

class ScratchDir {
 public:
  ScratchDir() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() / ("pisti-e2e-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Run {
  int status;
  std::string output;  // standard output and error together
};

// Runs a shell command line; the exit status is the program's.
inline Run RunCommand(const std::string& command) {
  Run run{-1, {}};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) run.output.append(buf, n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

inline std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Whether a command-line tool is installed.
inline bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs `pisti --headless` on a script in `dir`, its data in `dir`/data, and returns the run.
inline Run RunHeadless(const ScratchDir& dir, const std::string& script, const std::string& flags = "") {
  WriteFile(dir / "script.txt", script);
  return RunCommand(std::string(PISTI_BINARY) + " --headless --seed 3 --data-dir " + Quote(dir / "data") +
                    " --script " + Quote(dir / "script.txt") + " " + flags);
}

}  // namespace e2e
