#pragma once
// The scene as JSON, for tests and tools: every node active in the hierarchy, in drawing order.

#include <string>

#include "engine/scene.h"

namespace engine {

std::string DumpScene(const Scene& scene, const std::string& screenName, double time);
// JSON string literal of UTF-8 text, with quotes.
std::string JsonString(std::string_view text);

}  // namespace engine
