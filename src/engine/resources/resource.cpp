/*
 * Derives a resource's name from its path; a path without a slash is the name.
 */
#include "engine/resources/resource.h"

namespace Engine {

std::string Resource::Name() const {
  const std::size_t slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace Engine
