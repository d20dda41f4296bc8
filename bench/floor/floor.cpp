// The floor for the game's frame cost: the least an SDL2 program on the same renderer pays to
// change the same share of the window each frame. It opens a window as the game does (OpenGL,
// logical 1080x1920), draws a full-screen picture once, and then for every frame copies one
// opaque box of that share of the screen to a new place and presents, each changed pixel filled
// once. Prints the process's CPU per frame (the driver's threads included) and the wall time.
// Built and run by bench/floor_figures.sh; never part of the game.
// Usage: floor WxH SHARE FRAMES

#include <SDL.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A felt-like picture with a little variation, so that the copy is of real texels.
SDL_Texture* Picture(SDL_Renderer* renderer, int width, int height) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto g = static_cast<Uint32>(96 + ((x * 7 + y * 13) % 32));
      pixels[static_cast<std::size_t>(y) * width + x] = 0xFF000000u | (26u << 16) | (g << 8) | 51u;
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: floor WxH SHARE FRAMES\n");
    return 2;
  }
  int width = 0, height = 0;
  if (std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
    std::fprintf(stderr, "floor: bad size %s\n", argv[1]);
    return 2;
  }
  const double share = std::atof(argv[2]);
  const int frames = std::atoi(argv[3]);
  if (!(share > 0 && share <= 1) || frames <= 0) {
    std::fprintf(stderr, "floor: the share must be in (0, 1] and the frames above 0\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  constexpr int kLogicalWidth = 1080, kLogicalHeight = 1920;
  SDL_RenderSetLogicalSize(renderer, kLogicalWidth, kLogicalHeight);
  SDL_Texture* picture = Picture(renderer, width, height);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // A box of the share's area with the screen's proportions, walked over the screen.
  const double side = std::sqrt(share);
  const int boxW = static_cast<int>(std::lround(kLogicalWidth * side));
  const int boxH = static_cast<int>(std::lround(kLogicalHeight * side));
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  // The back buffer of llvmpipe keeps the last frame, as the game relies on: only the box is drawn.
  const double cpu0 = CpuMs();
  const Uint64 wall0 = SDL_GetPerformanceCounter();
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    const int x = (frame * 37) % std::max(1, kLogicalWidth - boxW);
    const int y = (frame * 53) % std::max(1, kLogicalHeight - boxH);
    const SDL_Rect box{x, y, boxW, boxH};
    SDL_RenderSetClipRect(renderer, &box);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
  }
  const double cpu = CpuMs() - cpu0;
  const double wall = static_cast<double>(SDL_GetPerformanceCounter() - wall0) * 1e3 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
  std::printf("floor %s, %s, share %.3f: cpu per frame %.2f ms, wall per frame %.2f ms (%d frames)\n", argv[1],
              info.name, share, cpu / frames, wall / frames, frames);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
