// The parameter tree: every parameter is also a line of the device menu, and every group a menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/tree/text_ref.h"

class popup;
class Par_Gr;

using image_cursor = std::uint8_t*;

// Transfer mode bit 0: 1 moves the value into the image, 0 takes it from there.
constexpr bool writes_image(std::uint8_t mode) { return (mode & 1) != 0; }

// A line of a menu.
class Linia {
public:
    explicit Linia(const char* name) : name_(name) {}
    virtual ~Linia() = default;
    // 0 inactive (shown disabled, not reported); 255 active but not reported; other values active.
    virtual std::uint8_t available() { return 1; }
    virtual std::uint8_t enter() { return 0; }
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
    std::vector<Linia*> lines_;
    const text_ref* help_;   // one per line, or null
};

// A parameter: a leaf, a group or a link.
class Par {
public:
    virtual ~Par() = default;
    virtual void reset() {}
    virtual std::uint8_t transfer(image_cursor&, std::uint8_t) { return 0; }
    virtual std::uint8_t kind() = 0;   // 0 leaf, 1 group, 2 link
    virtual void transfer_copy(image_cursor&, std::uint8_t) {}
    // Writes the report line into `buffer`; false when the parameter has appended its own lines.
    virtual bool report_line(std::string& buffer) = 0;
    virtual std::uint8_t menu_action(std::uint8_t, std::uint8_t, std::uint8_t) { return 0; }
    virtual void fill() {}
    virtual std::uint8_t apply() { return 0; }
    virtual std::uint8_t own_help() { return 0; }
    virtual std::uint8_t popup_done(popup*) { return 7; }

    virtual Par_Gr* as_group() { return nullptr; }
    virtual Linia* as_line() = 0;
    // A link: makes its copy current in the target and returns the target; others: null.
    virtual Par_Gr* resolve() { return nullptr; }
};

// A leaf.
class Par_Poj : public Par, public Linia {
public:
    explicit Par_Poj(const char* name) : Linia(name) {}
    std::uint8_t kind() override { return 0; }
    bool report_line(std::string& buffer) override;
    Linia* as_line() override { return this; }
};

// A group: its leaves lie together in the image, followed by its subgroups.
class Par_Gr : public Par, public Menu {
public:
    Par_Gr(const char* name, std::uint8_t count, const text_ref* help = nullptr);
    ~Par_Gr() override;

    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, std::uint8_t mode) override;
    std::uint8_t kind() override { return 1; }
    void transfer_copy(image_cursor& cursor, std::uint8_t mode) override;
    bool report_line(std::string& buffer) override;
    std::uint8_t menu_action(std::uint8_t, std::uint8_t, std::uint8_t) override;
    Par_Gr* as_group() override { return this; }
    Linia* as_line() override { return this; }
    std::uint8_t enter() override { return menu_action(0, 0, 0); }

    // Places the group in the image at the cursor and moves its values in the direction of `mode`.
    virtual void layout(image_cursor& cursor, std::uint8_t mode);
    virtual void name_text(std::string& buffer);

    // Children are owned: the group deletes them, last first.
    template <class T>
    T* add(int i, T* child)
    {
        children_[i] = child;
        lines_[i] = child ? child->as_line() : nullptr;
        return child;
    }
    Par* child(int i) const { return i >= 0 && i < count_ ? children_[i] : nullptr; }
    image_cursor image_position() const { return image_position_; }

protected:
    std::vector<Par*> children_;
    image_cursor image_position_ = nullptr;
};
