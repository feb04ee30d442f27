#include "shell/child/registries.h"

namespace {

template <class Map>
std::vector<int> keys_of(const Map& map)
{
    std::vector<int> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

}  // namespace

section_frame* frame_registry::make_frame(int section, screen_window& child, sett& model) const
{
    auto found = frames_.find(section);
    return found == frames_.end() ? nullptr : found->second(child, model);
}

dialog_frame* frame_registry::make_dialog(int popup_id, screen_window& child, sett& model) const
{
    auto found = dialogs_.find(popup_id);
    return found == dialogs_.end() ? nullptr : found->second(child, model);
}

std::vector<int> frame_registry::sections() const
{
    return keys_of(frames_);
}

std::vector<int> frame_registry::popup_ids() const
{
    return keys_of(dialogs_);
}

frame_registry& frame_registry::standard()
{
    static frame_registry registry;
    return registry;
}
