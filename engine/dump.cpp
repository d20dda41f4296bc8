/*
 * Writes a scene as one JSON object with a line per node. DumpScene walks the nodes in the scene's
 * drawing order and builds the text in a stream; names, paths and labels go through JsonString and
 * fractional numbers through Num, which keep the output valid whatever the scene holds.
 */
#include "engine/dump.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/utf8.h"

namespace engine {

std::string JsonString(std::string_view text) {
  // A name or a label may hold any bytes (a player's name, a stored setting): the file stays valid
  // UTF-8, and so valid JSON, whatever they are.
  const std::string valid = ValidUtf8(text);
  std::string out = "\"";
  for (const char c : valid) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast matters where char is signed: bytes of a multi-byte character would be negative
        // there and be escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

namespace {
std::string Num(double v) {
  // JSON has no words for these.
  if (!std::isfinite(v)) return "null";
  char buf[32];
  // Four significant digits, not decimals: 5.625 stays as it is, 1234.56 becomes 1235 and 12345.6
  // becomes 1.235e+04, so large times lose their fractions.
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return buf;
}

std::string ColorJson(const Color& c) {
  return "[" + Num(c.r) + ", " + Num(c.g) + ", " + Num(c.b) + ", " + Num(c.a) + "]";
}
}  // namespace

std::string DumpScene(const Scene& scene, const std::string& screenName, double time) {
  std::ostringstream out;
  out << "{\"screen\": " << JsonString(screenName) << ", \"time\": " << Num(time) << ", \"nodes\": [";
  bool first = true;
  for (const Node* node : scene.DrawOrder()) {
    const Vec3 pos = node->WorldPosition();
    const Vec2 scale = node->WorldScale();
    const Vec2 size = node->DrawnSize();
    // The separator goes before each node but the first, since JSON allows no trailing comma.
    out << (first ? "\n" : ",\n") << "  {\"path\": " << JsonString(node->Path()) << ", \"name\": "
        << JsonString(node->Name()) << ", \"pos\": [" << Num(pos.x) << ", " << Num(pos.y) << "], \"rot\": "
        << Num(node->WorldRotation()) << ", \"scale\": [" << Num(scale.x) << ", " << Num(scale.y)
        << "], \"size\": [" << Num(size.x) << ", " << Num(size.y) << "], \"layer\": "
        << JsonString(node->EffectiveLayer()) << ", \"order\": " << node->EffectiveOrder();
    // The text, image and button fields appear only on nodes that have that part, so a reader must
    // expect missing keys.
    if (node->text) {
      out << ", \"text\": " << JsonString(node->text->text) << ", \"textColor\": " << ColorJson(node->text->color);
    }
    if (node->image) {
      out << ", \"sprite\": " << JsonString(node->image->sprite.path) << ", \"color\": "
          << ColorJson(node->image->color) << ", \"fill\": " << Num(node->image->fill);
    }
    if (node->button) out << ", \"interactable\": " << (node->button->interactable ? "true" : "false");
    out << "}";
    first = false;
  }
  out << "\n]}\n";
  return out.str();
}

}  // namespace engine
