// Material assets.
#include "engine/ui/Material.h"

namespace engine {

void Material::Read(FieldReader& r) {
    r.Field("color", color);
    r.Field("blend", blend);
}

ENGINE_ASSET(Material);

}  // namespace engine
