#pragma once
// Frame timing of the window, for benchmarks: made only when PISTI_FRAME_STATS=FILE is set, it
// keeps each frame's update and draw times and writes a summary to FILE when it goes (and every
// frame to FILE.frames.csv). PISTI_FRAME_STATS_MARKS="NameA,NameB" names nodes that hold a
// template: the frames in which one holds more than that (a copy of it plays) are summarised apart.
// The first frame of every screen (the step that built it, its drawing and present) is listed too.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace engine::sdl {

class FrameStats {
 public:
  // Null unless PISTI_FRAME_STATS is set: the window then pays one pointer check a step.
  static std::unique_ptr<FrameStats> FromEnvironment();
  FrameStats(std::filesystem::path file, std::vector<std::string> marks);
  ~FrameStats();
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;

  // A line heading the summary (the renderer, the window size).
  void Describe(std::string line) { description_ = std::move(line); }
  // Timestamps of one frame, in the order the window passes them.
  void UpdateStarts() { updateStart_ = Clock::now(); }
  void UpdateEnds() { updateEnd_ = Clock::now(); }
  void DrawStarts() { drawStart_ = Clock::now(); }
  void SceneDrawn() { sceneEnd_ = Clock::now(); }
  void Presented() { presentEnd_ = Clock::now(); }
  // The bytes of sprite and label textures held after a drawn frame; the largest are reported.
  void TexturesHeld(std::size_t sprites, std::size_t labels, std::size_t still) {
    mostSprites_ = std::max(mostSprites_, sprites);
    mostLabels_ = std::max(mostLabels_, labels);
    mostTotal_ = std::max(mostTotal_, sprites + labels + still);
  }
  // This frame's step loaded the screen called `name`: the frame is its first.
  void ScreenArrives(std::string name) { arriving_ = std::move(name); }
  // Closes the frame; `drew` whether it was drawn, `scene` (may be null) is looked at for marks.
  void FrameEnds(bool drew, const Scene* scene, std::size_t tweens);

  struct Sample {
    double updateMs = 0;
    double sceneMs = 0;
    double presentMs = 0;
    bool drew = false;
    std::size_t tweens = 0;
    unsigned marks = 0;  // bit i: marks_[i] held a copy
  };

 private:
  using Clock = std::chrono::steady_clock;
  void Write() const;

  std::filesystem::path file_;
  std::string description_;
  std::vector<std::string> marks_;
  std::vector<Sample> samples_;
  std::string arriving_;  // the screen whose first frame this is, if any
  std::vector<std::pair<std::string, Sample>> firstFrames_;
  std::size_t mostSprites_ = 0, mostLabels_ = 0, mostTotal_ = 0;
  Clock::time_point updateStart_, updateEnd_, drawStart_, sceneEnd_, presentEnd_;
};

}  // namespace engine::sdl
