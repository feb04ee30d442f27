// Stand-in for the administration tree until it is built: its 11 bytes of the users area are carried
// through unchanged, and the report shows only its name.
#include <memory>

#include "model/params/standins.h"
#include "model/texts/device_texts.h"

namespace {

class admin_standin final : public Par_Gr {
public:
    admin_standin() : Par_Gr(device_text(2), 1) { add(0, new standin_bytes(11)); }
};

}  // namespace

std::unique_ptr<Par_Gr> build_admin_tree() { return std::make_unique<admin_standin>(); }
