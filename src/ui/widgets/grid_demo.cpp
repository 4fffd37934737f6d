/*
 * Fills a scroller with random colours and paints each cell with its own: Start binds a list of
 * std::any values holding Engine::Color, and UpdateCell takes that same type back out when a cell
 * is handed its item.
 */
#include "ui/widgets/grid_demo.h"

#include <string>

#include "engine/log.h"
#include "engine/math/random.h"

namespace Lumo {

void MyController::Start() {
  auto colors = std::make_shared<ItemList>();
  Engine::Random& random = Engine::Random::Global();
  for (int i = 0; i < count; ++i)
    colors->push_back(Engine::Color{random.Value(), random.Value(), random.Value(), 1.0f});
  if (SimpleScroller* scroller = GetComponent<SimpleScroller>()) {
    scroller->SetDatas(std::move(colors));
  } else {
    Engine::Log::Error("[UI] MyController '{}': no grid list on its object", Name());
  }
}

void MyCell::UpdateCell(Engine::GridCellHolder& holder, const std::any& data) {
  if (Engine::Text* text = titleText.Get()) text->SetText(" Item " + std::to_string(holder.ItemIndex()));
  // The pointer form of any_cast gives null for another type instead of throwing, so such an item
  // leaves the image's colour as it was.
  const Engine::Color* color = std::any_cast<Engine::Color>(&data);
  if (Engine::Image* image = backgroundImage.Get(); image != nullptr && color != nullptr)
    image->SetColor(*color);
}

}  // namespace Lumo
