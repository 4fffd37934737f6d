/*
 * Enters the font loader, Text and seven further text component classes, from Shadow to
 * CharacterLimit, in the global component registry.
 */
#include "engine/ui/text_components.h"

#include "engine/object/component_registry.h"
#include "engine/ui/bevel.h"
#include "engine/ui/character_limit.h"
#include "engine/ui/font.h"
#include "engine/ui/gradient.h"
#include "engine/ui/outline.h"
#include "engine/ui/overlay_texture.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/text_depth.h"

namespace Engine {

void RegisterUiTextComponents() {
  Font::RegisterResourceLoader();
  ComponentRegistry& registry = ComponentRegistry::Global();
  // Register is a template on the class, so a class added here also needs its header included
  // above.
  registry.Register<Text>();
  registry.Register<Shadow>();
  registry.Register<Outline>();
  registry.Register<Bevel>();
  registry.Register<Gradient>();
  registry.Register<OverlayTexture>();
  registry.Register<TextDepth>();
  registry.Register<CharacterLimit>();
}

}  // namespace Engine
