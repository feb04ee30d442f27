// The frame factory's tables: section number -> embedded section frame, popup id -> modal dialog.
// Each screens folder registers its frame classes by type at program start, for example
//
//     registry.add<Tfr_sekcja_24>();
//
// which reads the class's number (`static constexpr int section_number = 24;`) and files a maker that
// builds it with (document window, document). A number without an entry builds nothing.
#pragma once

#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/frames/dialog_frame.h"
#include "shell/frames/section_frame.h"

class frame_registry {
public:
    // Files frame class T under T::section_number: a dialog (a dialog_frame) under its popup id, any other
    // frame under its section number. A second class of the same number replaces the first.
    template <class T>
    void add()
    {
        static_assert(std::is_base_of_v<section_frame, T> || std::is_base_of_v<dialog_frame, T>);
        if constexpr (std::is_base_of_v<dialog_frame, T>)
            dialogs_[T::section_number] = [](screen_window& child, sett& model) -> dialog_frame* { return create<T>(child, model); };
        else
            frames_[T::section_number] = [](screen_window& child, sett& model) -> section_frame* { return create<T>(child, model); };
    }

    // Makes a frame, dialog or sub-frame of class T from the arguments of its constructor and completes
    // its construction (placement, language, handlers, first refresh).
    template <class T, class... Args>
    static T* create(Args&&... args)
    {
        auto* frame = new T(std::forward<Args>(args)...);
        static_cast<bound_host*>(frame)->complete_construction();
        return frame;
    }

    // The frame of a section, or null when none is registered for it.
    section_frame* make_frame(int section, screen_window& child, sett& model) const;
    // The dialog of a popup id, or null when none is registered for it.
    dialog_frame* make_dialog(int popup_id, screen_window& child, sett& model) const;
    bool has_dialog(int popup_id) const { return dialogs_.count(popup_id) != 0; }

    // The registered numbers in ascending order.
    std::vector<int> sections() const;
    std::vector<int> popup_ids() const;

    void clear()
    {
        frames_.clear();
        dialogs_.clear();
    }

    // The table every new document window uses.
    static frame_registry& standard();

private:
    std::map<int, section_frame* (*)(screen_window&, sett&)> frames_;
    std::map<int, dialog_frame* (*)(screen_window&, sett&)> dialogs_;
};
