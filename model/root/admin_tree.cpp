// The administration tree of a document. STAND-IN(administration): until its group is built, its 11 bytes
// of the users area are carried through unchanged and the report shows only its name.
#include <memory>

#include "model/file/users_area.h"
#include "model/params/standins.h"
#include "model/root/param.h"
#include "model/texts/device_texts.h"

namespace {

class admin_standin final : public Par_Gr {
public:
    admin_standin() : Par_Gr(device_text(2), 1) { add(0, new standin_bytes(admin_settings_size)); }
};

}  // namespace

std::unique_ptr<Par_Gr> build_admin_tree() { return std::make_unique<admin_standin>(); }
