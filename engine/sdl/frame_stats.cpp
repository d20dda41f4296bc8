/*
 * Gathers one sample of timings per frame and turns them into percentiles when the object is
 * destroyed. The timestamp calls overwrite the same few fields each frame, and FrameEnds converts
 * them into a Sample, so it must come after them. ScreenArrives has to be called before the
 * FrameEnds of the same frame, or the next frame is listed as the first one. The destructor runs
 * Write, which filters the samples into groups and prints each group's figures.
 */
#include "engine/sdl/frame_stats.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

namespace engine::sdl {

namespace {

double Ms(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// A null list counts as empty and empty entries are dropped, so "A,,B" gives A and B. Blanks
// around a name stay part of it.
std::vector<std::string> SplitNames(const char* list) {
  std::vector<std::string> names;
  std::stringstream in(list ? list : "");
  std::string name;
  while (std::getline(in, name, ',')) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

// One child is the template itself, so a second one means a copy. Find passes over inactive nodes,
// so a marked node that is inactive counts as holding none.
bool HoldsCopy(const Scene& scene, const std::string& name) {
  const Node* node = scene.Find(name);
  return node && node->Children().size() > 1;
}

// Nearest rank: the smallest value that at least `share` of the values do not exceed.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // With ten values, a share of 0.5 gives rank 5, and 0.95 gives 9.5, rounded up to rank 10, the
  // largest. The clamp below keeps a share of 0 on the first value.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

using Pick = std::function<double(const FrameStats::Sample&)>;

void WriteGroup(std::FILE* out, const char* title, const std::vector<FrameStats::Sample>& samples,
                const std::function<bool(const FrameStats::Sample&)>& within) {
  std::vector<FrameStats::Sample> group;
  std::copy_if(samples.begin(), samples.end(), std::back_inserter(group), within);
  std::vector<double> tweens;
  for (const auto& sample : group) tweens.push_back(static_cast<double>(sample.tweens));
  std::fprintf(out, "%s: %zu frames (tweens p50 %.0f, max %.0f)\n", title, group.size(), Percentile(tweens, 0.5),
               Percentile(tweens, 1));
  // Each figure is ranked on its own, so the p50 of "both" need not be the sum of the p50s of its
  // parts. Frames that were not drawn count as 0 for scene and present, which lowers those rows
  // under "all steps".
  const std::pair<const char*, Pick> figures[] = {
      {"update", [](const auto& s) { return s.updateMs; }},
      {"scene", [](const auto& s) { return s.sceneMs; }},
      {"present", [](const auto& s) { return s.presentMs; }},
      {"draw", [](const auto& s) { return s.sceneMs + s.presentMs; }},
      {"both", [](const auto& s) { return s.updateMs + s.sceneMs + s.presentMs; }},
  };
  for (const auto& [name, pick] : figures) {
    std::vector<double> values;
    for (const auto& sample : group) values.push_back(pick(sample));
    std::fprintf(out, "  %-8s p50 %7.3f  p95 %7.3f  max %7.3f ms\n", name, Percentile(values, 0.5),
                 Percentile(values, 0.95), Percentile(values, 1));
  }
}

}  // namespace

std::unique_ptr<FrameStats> FrameStats::FromEnvironment() {
  const char* file = SDL_getenv("PISTI_FRAME_STATS");
  // An empty value counts as unset.
  if (!file || !*file) return nullptr;
  return std::make_unique<FrameStats>(file, SplitNames(SDL_getenv("PISTI_FRAME_STATS_MARKS")));
}

FrameStats::FrameStats(std::filesystem::path file, std::vector<std::string> marks)
    : file_(std::move(file)), marks_(std::move(marks)) {
  // Room for 16384 frames, about four and a half minutes at 60 a second, so that the list does not
  // grow and move in the middle of a measured run of that length.
  samples_.reserve(1 << 14);
}

FrameStats::~FrameStats() { Write(); }

void FrameStats::FrameEnds(bool drew, const Scene* scene, std::size_t tweens) {
  Sample sample;
  sample.updateMs = Ms(updateEnd_ - updateStart_);
  sample.drew = drew;
  // In a frame that was not drawn, the draw timestamps still belong to an earlier one, so its
  // times stay 0.
  if (drew) {
    sample.sceneMs = Ms(sceneEnd_ - drawStart_);
    sample.presentMs = Ms(presentEnd_ - sceneEnd_);
  }
  sample.tweens = tweens;
  // With the marks "A,B", a copy under B alone sets bit 1, the value 2. Without a scene no bit is
  // set.
  for (std::size_t i = 0; scene && i < marks_.size(); ++i) {
    if (HoldsCopy(*scene, marks_[i])) sample.marks |= 1u << i;
  }
  samples_.push_back(sample);
  if (!arriving_.empty()) {
    firstFrames_.emplace_back(std::move(arriving_), sample);
    // A moved-from string may hold anything, so it is cleared, or the next frame could be taken
    // for a first one too.
    arriving_.clear();
  }
}

void FrameStats::Write() const {
  if (std::FILE* out = std::fopen(file_.c_str(), "w")) {
    if (!description_.empty()) std::fprintf(out, "%s\n", description_.c_str());
    constexpr double kMb = 1024.0 * 1024.0;
    // The three peaks are kept separately, so the total may come from another frame than the other
    // two.
    std::fprintf(out, "textures held at most: sprites %.1f MB, labels %.1f MB, with the still layer %.1f MB\n",
                 mostSprites_ / kMb, mostLabels_ / kMb, mostTotal_ / kMb);
    WriteGroup(out, "all steps", samples_, [](const Sample&) { return true; });
    WriteGroup(out, "drawn", samples_, [](const Sample& s) { return s.drew; });
    for (std::size_t i = 0; i < marks_.size(); ++i) {
      const std::string title = "drawn with " + marks_[i];
      // A frame in which two marks hold copies counts in both of their groups.
      WriteGroup(out, title.c_str(), samples_, [i](const Sample& s) { return s.drew && (s.marks >> i & 1u); });
    }
    for (const auto& [name, s] : firstFrames_) {
      std::fprintf(out, "first frame of %s: update %.3f + scene %.3f + present %.3f = %.3f ms%s\n", name.c_str(),
                   s.updateMs, s.sceneMs, s.presentMs, s.updateMs + s.sceneMs + s.presentMs, s.drew ? "" : " (not drawn)");
    }
    std::fclose(out);
  }
  const std::filesystem::path frames = file_.string() + ".frames.csv";
  if (std::FILE* out = std::fopen(frames.c_str(), "w")) {
    std::fprintf(out, "update_ms,scene_ms,present_ms,drew,tweens,marks\n");
    for (const auto& s : samples_) {
      // The marks are written as the plain bit mask: 3 means that the first two names held copies.
      std::fprintf(out, "%.4f,%.4f,%.4f,%d,%zu,%u\n", s.updateMs, s.sceneMs, s.presentMs, s.drew ? 1 : 0, s.tweens,
                   s.marks);
    }
    std::fclose(out);
  }
}

}  // namespace engine::sdl
