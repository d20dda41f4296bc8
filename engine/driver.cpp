/*
 * Default key handling for backends: passes the key to the engine.
 */
#include "engine/driver.h"

#include "engine/engine.h"

namespace engine {

void Driver::PressKey(Key key) { GetEngine().PressKey(key); }

}  // namespace engine
