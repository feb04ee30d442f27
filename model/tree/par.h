// The parameter tree: every parameter is also a line of the device menu, and every group a menu.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "model/sett.h"
#include "model/tree/text_ref.h"

class copy_fields;
class popup;
class Par_Gr;

using image_cursor = std::uint8_t*;

// Transfer modes of the walks between the tree and the settings image: bit 0 set moves values from the
// tree into the image.
enum transfer_mode : std::uint8_t {
    transfer_read = 0,
    transfer_write = 1,
    transfer_read_tree = 2,    // the whole tree takes its values from the image (a file, an undo step)
    transfer_write_tree = 3,   // the whole tree writes its values into the image (defaults, after a change)
};

constexpr bool writes_image(transfer_mode mode) { return (mode & transfer_write) != 0; }

// Moves one byte, or one float, between a parameter's field and the image at the cursor in the direction
// of `mode`, and steps the cursor past it.
inline void transfer_byte(image_cursor& cursor, transfer_mode mode, std::uint8_t& field)
{
    if (writes_image(mode))
        *cursor = field;
    else
        field = *cursor;
    ++cursor;
}

inline void transfer_float(image_cursor& cursor, transfer_mode mode, float& field)
{
    if (writes_image(mode))
        std::memcpy(cursor, &field, sizeof field);
    else
        std::memcpy(&field, cursor, sizeof field);
    cursor += sizeof field;
}

// What a line's available() answers.
enum line_availability : std::uint8_t {
    line_inactive = 0,       // shown disabled and not reported
    line_active = 1,         // every value but 0 and 255 is active
    line_unreported = 255,   // active, but left out of the text report
};

// A line of a menu.
class Linia {
public:
    explicit Linia(const char* name) : name_(name) {}
    virtual ~Linia() = default;
    virtual line_availability available() { return line_active; }
    virtual std::uint8_t enter() { return answer_nothing; }
    const char* name() const { return name_ ? name_ : ""; }

private:
    const char* name_;   // taken when the line is made: the language cannot change under a document
};

// A menu of lines.
class Menu : public Linia {
public:
    Menu(const char* name, std::uint8_t count, const text_ref* help);
    virtual bool child_available(int) { return true; }
    virtual int row_child(int row) { return row; }
    std::uint8_t count() const { return count_; }
    Linia* line(int i) const { return lines_[i]; }
    const text_ref* help() const { return help_; }

protected:
    std::uint8_t count_;
    std::span<Linia*> lines_;   // the group that is this menu keeps them beside its children
    const text_ref* help_;      // one per line, or null
};

enum par_kind : std::uint8_t { par_leaf = 0, par_group = 1, par_link = 2 };

// A parameter: a leaf, a group or a link. The operations that answer an edit answer an answer_code.
class Par {
public:
    virtual ~Par() = default;
    // Parameters made while a document builds its trees take their memory from its arena (node_arena.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* piece, std::size_t size);

    virtual void reset() {}
    virtual std::uint8_t transfer(image_cursor&, transfer_mode) { return 0; }
    virtual par_kind kind() = 0;
    // The fields a copy of a selectable group keeps of this parameter (see copy_fields), and what
    // completes its state once they were read in.
    virtual void list_copy_fields(copy_fields&) {}
    virtual void copy_read_in() {}
    // Writes the report line into `buffer`; false when the parameter has appended its own lines.
    virtual bool report_line(std::string& buffer) = 0;
    virtual std::uint8_t menu_action(std::uint8_t, std::uint8_t, std::uint8_t) { return answer_nothing; }
    virtual void fill() {}
    virtual std::uint8_t apply() { return answer_nothing; }
    virtual std::uint8_t own_help() { return 0; }
    virtual std::uint8_t popup_done(popup*);
    // After an accepted apply(): whether it changed nothing but this parameter's own image bytes, so
    // that writing the group that holds it brings the image up to date.
    virtual bool edit_stays_in_leaf() { return false; }

    virtual Par_Gr* as_group() { return nullptr; }
    virtual Linia* as_line() = 0;
    // A link: makes its copy current in the target and returns the target; others: null.
    virtual Par_Gr* resolve() { return nullptr; }
};

// A leaf.
class Par_Poj : public Par, public Linia {
public:
    explicit Par_Poj(const char* name) : Linia(name) {}
    par_kind kind() override { return par_leaf; }
    bool report_line(std::string& buffer) override;
    Linia* as_line() override { return this; }
};

// A group: its leaves lie together in the image, followed by its subgroups.
class Par_Gr : public Par, public Menu {
public:
    Par_Gr(const char* name, std::uint8_t count, const text_ref* help = nullptr);
    ~Par_Gr() override;
    Par_Gr(const Par_Gr&) = delete;
    Par_Gr& operator=(const Par_Gr&) = delete;

    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    par_kind kind() override { return par_group; }
    void list_copy_fields(copy_fields& fields) override;
    bool report_line(std::string& buffer) override;
    std::uint8_t menu_action(std::uint8_t, std::uint8_t, std::uint8_t) override;
    Par_Gr* as_group() override { return this; }
    Linia* as_line() override { return this; }
    std::uint8_t enter() override { return menu_action(0, 0, 0); }

    // Places the group in the image at the cursor and moves its values in the direction of `mode`.
    virtual void layout(image_cursor& cursor, transfer_mode mode);
    // Moves the values of the group's own leaves (not of its subgroups) at the cursor.
    void transfer_leaves(image_cursor& cursor, transfer_mode mode);
    virtual void name_text(std::string& buffer);

    // Children are owned: the group deletes them, last first.
    template <class T>
    T* add(int i, T* child)
    {
        children_[i] = child;
        lines_[i] = child ? child->as_line() : nullptr;
        walks_[i] = walk_of(child);
        return child;
    }
    Par* child(int i) const { return i >= 0 && i < count_ ? children_[i] : nullptr; }
    image_cursor image_position() const { return image_position_; }

protected:
    // Runs at the end of every transfer and layout, once the children's values have moved in the
    // direction of `mode`, also while the group is not laid out yet: a group that derives state from its
    // values (a table, an order, its own bytes beside the children) brings it in line here, once for both.
    virtual void values_moved(transfer_mode) {}

    std::span<Par*> children_;
    image_cursor image_position_ = nullptr;

private:
    // How layout takes a child: a leaf in the first round, a group or a link's copy in the second. A
    // parameter's kind never changes, and the walks of the whole tree are the hot path of opening a
    // document, so it is asked once, when the child is added.
    enum child_walk : std::uint8_t { walk_leaf = 1, walk_group = 2, walk_link = 4 };
    static std::uint8_t walk_of(Par* child);

    // The children, their lines and their walks in one block (the pointers hold no resources to end).
    std::size_t slots_size() const { return 2 * std::size_t{count_} * sizeof(void*) + count_; }
    std::byte* slots_ = nullptr;
    std::uint8_t* walks_ = nullptr;
};
