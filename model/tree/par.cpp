#include "model/tree/par.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "model/tree/context.h"
#include "model/tree/copy_fields.h"
#include "model/tree/node_arena.h"
#include "model/tree/walk_state.h"

void* Par::operator new(std::size_t size) { return node_arena::allocate(size); }

void Par::operator delete(void* piece, std::size_t size) { node_arena::deallocate(piece, size); }

// A finished pop-up that the item did not open itself: the screen is rebuilt.
std::uint8_t Par::popup_done(popup*) { return answer_popup_rebuild; }

Menu::Menu(const char* name, std::uint8_t count, const text_ref* help) : Linia(name), count_(count), help_(help) {}

bool Par_Poj::report_line(std::string& buffer)
{
    buffer = *name() ? name() : "----";
    return true;
}

Par_Gr::Par_Gr(const char* name, std::uint8_t count, const text_ref* help) : Menu(name, count, help)
{
    // One allocation for what a group keeps per child: a tree has hundreds of groups.
    const std::size_t n = count;
    slots_ = static_cast<std::byte*>(node_arena::allocate(slots_size()));
    std::byte* at = slots_;
    children_ = std::span<Par*>(std::uninitialized_value_construct_n(reinterpret_cast<Par**>(at), n) - n, n);
    at += n * sizeof(Par*);
    lines_ = std::span<Linia*>(std::uninitialized_value_construct_n(reinterpret_cast<Linia**>(at), n) - n, n);
    at += n * sizeof(Linia*);
    walks_ = std::uninitialized_value_construct_n(reinterpret_cast<std::uint8_t*>(at), n) - n;
}

std::uint8_t Par_Gr::walk_of(Par* child)
{
    if (!child) return 0;
    const par_kind kind = child->kind();
    std::uint8_t walk = kind == par_leaf ? walk_leaf : 0;
    if (child->as_group())
        walk |= walk_group;
    else if (kind == par_link)
        walk |= walk_link;
    return walk;
}

Par_Gr::~Par_Gr()
{
    for (int i = count_ - 1; i >= 0; --i) delete children_[i];
    node_arena::deallocate(slots_, slots_size());
}

void Par_Gr::reset()
{
    for (Par* c : children_)
        if (c) c->reset();
}

void Par_Gr::transfer_leaves(image_cursor& cursor, transfer_mode mode)
{
    for (int i = 0; i < count_; ++i)
        if (walks_[i] & walk_leaf) children_[i]->transfer(cursor, mode);
}

void Par_Gr::layout(image_cursor& cursor, transfer_mode mode)
{
    image_position_ = cursor;
    transfer_leaves(cursor, mode);
    for (int i = 0; i < count_; ++i) {
        if (walks_[i] & walk_group) {
            children_[i]->as_group()->layout(cursor, mode);
        } else if (walks_[i] & walk_link) {
            // A link lays out one copy of its target at its own place.
            if (Par_Gr* target = children_[i]->resolve()) target->layout(cursor, mode);
        }
    }
    values_moved(mode);
}

std::uint8_t Par_Gr::transfer(image_cursor&, transfer_mode mode)
{
    if (image_position_) {
        image_cursor at = image_position_;
        for (Par* c : children_)
            if (c) c->transfer(at, mode);
    }
    values_moved(mode);
    return 0;
}

void Par_Gr::list_copy_fields(copy_fields& fields)
{
    for (Par* c : children_)
        if (c) c->list_copy_fields(fields);
    // The image position belongs to the copy: each copy of a selectable group lies elsewhere.
    fields.add(image_position_);
}

void Par_Gr::name_text(std::string& buffer) { buffer = name(); }

bool Par_Gr::report_line(std::string& buffer)
{
    if (!current_walk.report_text) return false;   // only the report walk collects lines
    const std::uint8_t kept = current_walk.report_indent;
    current_walk.report_indent = static_cast<std::uint8_t>(std::min<int>(kept + 2, 255));

    name_text(buffer);
    if (!buffer.empty() && buffer.back() == '$') {
        Par_Gr* application = current_walk.walked_application < application_count
                                  ? current_document->groups.applications[current_walk.walked_application]
                                  : nullptr;
        if (application)
            application->name_text(buffer);
        else
            buffer.resize(buffer.size() >= 2 ? buffer.size() - 2 : 0);
    }
    std::string& report = *current_walk.report_text;
    report += buffer;

    for (int r = 0; r < count_; ++r) {
        const int i = row_child(r);
        Par* c = child(i);
        if (!c || !lines_[i]) continue;
        const line_availability a = lines_[i]->available();
        if (!child_available(i) || a == line_inactive || a == line_unreported) continue;
        report += "\r\n";
        report.append(std::min(current_walk.report_indent, report_indent_limit), ' ');
        buffer.clear();
        if (c->report_line(buffer)) report += buffer;
    }
    current_walk.report_indent = kept;
    return false;
}

std::uint8_t Par_Gr::menu_action(std::uint8_t, std::uint8_t, std::uint8_t)
{
    tree_context& doc = *current_document;
    auto& path = doc.item_path;
    // This group's level: the first byte not yet entered, or the last one before the end.
    std::size_t level = 0;
    while (level + 1 < path.size() && (path[level] & path_entered) && path[level + 1] != path_end) ++level;
    const int i = path[level] & path_index;
    const bool addressed = level + 1 >= path.size() || path[level + 1] == path_end;

    Par* c = child(i);
    if (!c || !lines_[i]) {
        // A path from a damaged file or a stale screen: the item does not exist.
        if (doc.operation == operation_caption) doc.item_flags = 0;
        return answer_nothing;
    }
    if (doc.operation == operation_caption && (doc.item_flags & item_enabled) &&
        (!child_available(i) || lines_[i]->available() == line_inactive))
        doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);

    if (addressed) {
        switch (doc.operation) {
        case operation_caption:
            doc.caption = lines_[i]->name();
            c->fill();
            return answer_nothing;
        case operation_help:
            if (c->own_help() == 0 && help_) {
                if (const char* text = help_[i].text(); text && *text) doc.caption = text;
            }
            return answer_nothing;
        case operation_edit: {
            const std::uint8_t answer = c->apply();
            // Noted after the apply: an apply that walks elsewhere has noted its own edits by then.
            current_walk.edited = edit_site{this, c, image_position_};
            return answer;
        }
        case operation_popup_done:
            return c->popup_done(doc.popups.top());
        default:
            break;
        }
    }
    path[level] |= path_entered;
    return c->menu_action(0, 0, 0);
}
