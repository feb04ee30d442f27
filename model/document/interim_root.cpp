// Interim settings tree until the parameter tree is in place: it holds only the unit-set option (image
// byte 106: 1 imperial, 0 metric), so that new imperial settings reopen as imperial. Every other image
// byte is carried through unchanged.
#include "model/document/current_document.h"
#include "model/document/sett_qr7.h"
#include "model/document/tree_interfaces.h"

namespace {

class interim_root final : public tree_root {
public:
    void reset() override { unit_set_ = current_document && current_document->imperial ? 1 : 0; }

    std::uint8_t* layout(std::uint8_t* cursor, std::uint8_t mode) override
    {
        std::uint8_t* at = cursor + unit_set_offset;
        if (mode & transfer_write)
            *at = unit_set_;
        else
            unit_set_ = *at;
        return at + 1;
    }

private:
    std::uint8_t unit_set_ = 0;
};

}  // namespace

std::unique_ptr<tree_root> build_settings_tree() { return std::make_unique<interim_root>(); }
std::unique_ptr<tree_root> build_admin_tree() { return nullptr; }
