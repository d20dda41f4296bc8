#pragma once
// The catalog of every sprite the game knows: a resource path, its natural size in reference
// pixels and the code that paints it with cairo. Painting happens on demand, at any density.

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite_source.h"

namespace art {

// Paints into `cr`, already scaled so that one unit is one reference pixel; the sprite spans
// (0, 0) to (width, height) with y growing downwards.
using Painter = std::function<void(cairo_t* cr, double width, double height)>;
// Paints one member of a family of pictures whose paths carry their data after a common prefix
// ("Stats/WinRate/WWLW"): `data` is what follows the prefix.
using FamilyPainter = std::function<void(cairo_t* cr, double width, double height, std::string_view data)>;

class Catalog : public engine::SpriteSource {
 public:
  void Add(std::string path, engine::Vec2 size, Painter painter);
  // Every path that starts with `prefix` paints through `painter`; `sample` is the data of the one
  // member that Paths() lists, so exporting the art shows the family.
  void AddFamily(std::string prefix, engine::Vec2 size, FamilyPainter painter, std::string sample);

  bool Has(std::string_view path) const override;
  std::vector<std::string> Paths() const override;
  engine::Vec2 NaturalSize(std::string_view path) const override;
  engine::Bitmap Paint(std::string_view path, float density) const override;

 private:
  struct Entry {
    engine::Vec2 size;
    Painter painter;
  };
  struct Family {
    std::string prefix;
    engine::Vec2 size;
    FamilyPainter painter;
    std::string sample;
  };
  const Family* FamilyOf(std::string_view path) const;
  engine::Bitmap PaintSized(engine::Vec2 size, float density, const Painter& painter) const;

  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<Family> families_;
};

// Converts a finished cairo ARGB32 surface (premultiplied) into straight-alpha pixels.
engine::Bitmap ToBitmap(cairo_surface_t* surface);

// Each family of sprites registers itself here; MakeGameArt gathers them all.
void AddCardArt(Catalog& catalog);     // card faces of both styles and the card backs
void AddProfileArt(Catalog& catalog);  // avatars, board themes, settings icons, level-up letters
void AddSceneArt(Catalog& catalog);    // the screens' own pictures under "UI/"
Catalog MakeGameArt();

}  // namespace art
