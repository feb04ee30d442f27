// The frame factory's tables: section number -> embedded section frame, popup id -> modal dialog.
// The screens register their frames at program start; a number without an entry builds nothing.
#pragma once

#include <functional>
#include <map>

class TfrChild;
class section_frame;
class dialog_frame;
class sett;

using frame_maker = std::function<section_frame*(TfrChild& child, sett& model)>;
using dialog_maker = std::function<dialog_frame*(TfrChild& child, sett& model)>;

class frame_registry {
public:
    void add_frame(int section, frame_maker maker) { frames_[section] = std::move(maker); }
    void add_dialog(int popup_id, dialog_maker maker) { dialogs_[popup_id] = std::move(maker); }
    const frame_maker* frame(int section) const
    {
        auto found = frames_.find(section);
        return found == frames_.end() ? nullptr : &found->second;
    }
    const dialog_maker* dialog(int popup_id) const
    {
        auto found = dialogs_.find(popup_id);
        return found == dialogs_.end() ? nullptr : &found->second;
    }
    void clear()
    {
        frames_.clear();
        dialogs_.clear();
    }

    // The table every new document window uses.
    static frame_registry& standard();

private:
    std::map<int, frame_maker> frames_;
    std::map<int, dialog_maker> dialogs_;
};
