// pisti as a web page: the same game in the page's canvas, one browser animation frame at a time.
// The page (web/page/) mounts the browser's storage at /data before this runs, passes the game's
// flags (the browser's language, and whatever the page address's query adds), and calls back in for the canvas's size, the back button and
// a look at the scene.

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/flags.h"
#include "app/screen_art.h"
#include "engine/dump.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/web/page_backend.h"

namespace {

// What the page found out before the game started.
struct PageFacts {
  bool storageKept = false;  // /data is the browser's own storage, not memory
  int width = 540, height = 960;  // the canvas, CSS pixels
  double speed = 1.0;
};

PageFacts AskPage() {
  PageFacts facts;
  facts.storageKept = EM_ASM_INT({ return Module.pistiStorageKept ? 1 : 0; }) != 0;
  facts.width = EM_ASM_INT({ return Module.pistiCanvasSize ? Module.pistiCanvasSize()[0] : 540; });
  facts.height = EM_ASM_INT({ return Module.pistiCanvasSize ? Module.pistiCanvasSize()[1] : 960; });
  facts.speed = EM_ASM_DOUBLE({ return Module.pistiSpeed || 1; });
  return facts;
}

// The game and its page, alive for as long as the page is.
struct WebGame {
  WebGame(app::AppConfig config, engine::web::PageOptions options)
      : game(std::move(config)), page(game.GetEngine(), std::move(options)), sound(game.Sounds(), game.GetLog()) {
    game.GetEngine().SetAudioOutput(&sound);
  }
  app::App game;
  engine::web::PageBackend page;
  // The browser lets it sound once the page has had a touch, a click or a key.
  engine::sdl::SdlAudio sound;
  std::string dump;  // the last scene handed to the page
  std::string lastScreen;
};

void Frame(void* arg) {
  WebGame& web = *static_cast<WebGame*>(arg);
  web.page.Frame(emscripten_get_now() / 1000.0);
  if (!web.page.LastFrameDrew()) return;
  // The page keeps frame times and learns when a screen is first on show.
  const std::string& shown = web.page.DrawnScreenName();
  const bool newScreen = shown != web.lastScreen;
  web.lastScreen = shown;
  EM_ASM({ if (Module.pistiFrameDrawn) Module.pistiFrameDrawn($0, UTF8ToString($1), $2); },
         web.page.LastFrameMs(), shown.c_str(), newScreen ? 1 : 0);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pisti_page_resize(void* game, int width, int height) {
  static_cast<WebGame*>(game)->page.Resize(width, height);
}

// The page's back button: as on a phone, it closes the topmost popup.
EMSCRIPTEN_KEEPALIVE void pisti_page_back(void* game) {
  static_cast<WebGame*>(game)->game.GetEngine().PressKey(engine::Key::Back);
}

// The active scene as the `dump` script command writes it, for the page's own tests.
EMSCRIPTEN_KEEPALIVE const char* pisti_page_dump(void* game) {
  WebGame& web = *static_cast<WebGame*>(game);
  engine::Engine& engine = web.game.GetEngine();
  engine::Screen* screen = engine.Current();
  web.dump = screen ? engine::DumpScene(screen->GetScene(), engine.CurrentName(), engine.Time()) : "{}";
  return web.dump.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  std::string error;
  const auto options = app::ParseGameFlags(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "pisti: %s (the page's address names a flag the game does not know)\n", error.c_str());
    return 2;
  }
  const PageFacts facts = AskPage();

  app::AppConfig config;
  config.dataDir = "/data";
  // The page passes the browser's language unless its address names one.
  config.deviceLanguage = options->deviceLanguage.value_or("");
  config.seed = options->seed.value_or(app::SystemSeed());
  config.matchNumberSeed = options->seed.value_or(app::ClockSeed());
  config.firstDeal = options->deal;
  config.autoplay = options->autoplay;
  // Storage the browser will not keep (a private window, storage refused): the game plays on in
  // memory, and the page says so once.
  config.prefsInMemory = !facts.storageKept;

  engine::web::PageOptions pageOptions;
  pageOptions.width = facts.width;
  pageOptions.height = facts.height;
  pageOptions.speed = facts.speed;
  auto* web = new WebGame(std::move(config), std::move(pageOptions));  // lives as long as the page
  if (!web->page.Ready()) {
    EM_ASM({ if (Module.pistiFailed) Module.pistiFailed("no canvas"); });
    return 1;
  }
  app::App& game = web->game;
  // Every commit that reached the file is copied to the browser's storage at once.
  game.GetEngine().Prefs().OnDurableCommit([] { EM_ASM({ if (Module.pistiStoreChanged) Module.pistiStoreChanged(); }); });
  web->page.PaintAhead(app::ArtAfter("", game.Context()));
  game.GetEngine().OnScreenLoaded(
      [web](engine::Screen& screen) { web->page.PaintAhead(app::ArtAfter(screen.Name(), web->game.Context())); });
  game.Begin();
  EM_ASM({ if (Module.pistiStarted) Module.pistiStarted($0); }, web);
  emscripten_set_main_loop_arg(Frame, web, 0, false);
  return 0;
}
