#include "shell/binding/control_looks.h"

#include <QPointer>

#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/lcd_picture.h"

namespace {

// The hover handlers a link was designed with, kept while the link is inactive.
class designed_hover : public QObject {
public:
    explicit designed_hover(platform::label* link)
        : QObject(link), move(link->on_mouse_move), leave(link->on_mouse_leave)
    {
        setObjectName("designed_hover");
    }
    platform::event_handler<platform::label> move;
    platform::event_handler<platform::label> leave;
};

designed_hover* hover_store(platform::label* link)
{
    auto* store = link->findChild<designed_hover*>("designed_hover", Qt::FindDirectChildrenOnly);
    return store ? store : new designed_hover(link);
}

template <class F>
void for_link_pieces(platform::label* link, F&& apply)
{
    apply(link);
    const QString name = link->objectName();
    QObject* owner = platform::owner_of(link);
    for (QObject* component : platform::owned_components(owner)) {
        auto* piece = qobject_cast<platform::label*>(component);
        if (piece && piece != link && piece->objectName().size() > name.size() &&
            piece->objectName().startsWith(name, Qt::CaseInsensitive))
            apply(piece);
    }
}

}  // namespace

void set_field_colour(QWidget* field, bool enabled)
{
    platform::set_background(field, enabled ? platform::colors::window : platform::colors::btn_face);
}

void set_link_active(platform::label* link, bool active)
{
    designed_hover* store = hover_store(link);
    link->setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    platform::set_font_color(link, active ? platform::colors::blue : platform::colors::window_text);
    link->on_mouse_move = active ? store->move : nullptr;
    link->on_mouse_leave = active ? store->leave : nullptr;
}

void set_link_hover(platform::label* link, bool hover)
{
    for_link_pieces(link, [&](platform::label* piece) {
        platform::set_font_color(piece, platform::colors::blue);
        QFont font = piece->font();
        font.setBold(hover);
        piece->setFont(font);
        piece->fit_to_text();
    });
}

void take_label_looks(platform::label* base, platform::label* extra)
{
    platform::set_font_color(extra, platform::font_color_of(base));
    extra->setCursor(base->cursor());
    QPointer<platform::label> owner(base);
    const int dx = extra->x() - base->x(), dy = extra->y() - base->y();
    if (base->on_mouse_down)
        extra->on_mouse_down = [owner, dx, dy](platform::label&, const platform::mouse_press& press) {
            if (owner && owner->on_mouse_down)
                owner->on_mouse_down(*owner, {press.button, press.x + dx, press.y + dy});
        };
    if (base->on_mouse_move)
        extra->on_mouse_move = [owner](platform::label&) {
            if (owner && owner->on_mouse_move)
                owner->on_mouse_move(*owner);
        };
    if (base->on_mouse_leave)
        extra->on_mouse_leave = [owner](platform::label&) {
            if (owner && owner->on_mouse_leave)
                owner->on_mouse_leave(*owner);
        };
}

void show_lcd_picture(QWidget* picture, const byte_list& pixels)
{
    if (auto* lcd = qobject_cast<platform::lcd_picture*>(picture))
        lcd->set_buffer(pixels);
}
