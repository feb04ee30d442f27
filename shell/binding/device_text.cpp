#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "shell/binding/control_looks.h"
#include "shell/binding/fillers.h"

namespace {

class extra_labels {
public:
    explicit extra_labels(platform::label* base) : base_(base), last_(base) {}

    // A label for the character at `position` (1-based) standing `raise` pixels above the label's top.
    void add(int position, const QString& caption, int raise)
    {
        QWidget* parent = base_->parentWidget();
        auto* extra = platform::create_component<platform::label>(platform::owner_of(base_), parent,
                                                                   base_->objectName() + QString::number(position));
        extra->set_caption(caption);
        extra->move(last_->x() + last_->width(), base_->y() - raise);
        extra->setEnabled(base_->isEnabled());
        take_label_looks(base_, extra);
        extra->setVisible(!base_->isHidden());   // the label's own flag: its frame may not be shown yet
        last_ = extra;
    }
    bool on_base() const { return last_ == base_; }

private:
    platform::label* base_;
    QWidget* last_;
};

// The extra labels of an earlier drawing go with it.
void release_extra_labels(platform::label* label)
{
    for (QObject* component : platform::components_holding(platform::owner_of(label), label->objectName()))
        if (component != label)
            platform::release_component(component);
}

// Mode 1: the label's caption is set before any extra label is placed after it.
void draw_pieces(std::string_view text, platform::label* label)
{
    std::string plain;   // the characters before the first special code stay in the label itself
    extra_labels extras(label);
    auto settle_base = [&] {
        if (extras.on_base())
            label->set_caption(platform::from_model_text(plain));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<unsigned char>(text[i]);
        int position = int(i) + 1;
        if (code < 0x17 || code >= 0x20) {
            if (extras.on_base())
                plain += text[i];
            else
                extras.add(position, platform::from_model_text(text.substr(i, 1)), 0);
            continue;
        }
        settle_base();
        if (code == 0x17 || code == 0x18) {
            extras.add(position, code == 0x17 ? "2" : "3", 3);
        } else if (code <= 0x1D) {
            extras.add(position, QString(platform::symbol_for_code(code)), 0);
        } else {
            if (i + 1 >= text.size())
                break;
            ++i;
            // A Greek or root sign as the scripted character is still drawn as its symbol.
            const auto scripted = static_cast<unsigned char>(text[i]);
            const QString caption = scripted >= 0x19 && scripted <= 0x1D ? QString(platform::symbol_for_code(scripted))
                                                                         : platform::from_model_text(text.substr(i, 1));
            extras.add(position + 1, caption, code == 0x1E ? -3 : 3);
        }
    }
    settle_base();
}

}  // namespace

void draw_device_text(int mode, std::string_view text, QLabel* plain_label)
{
    auto* label = qobject_cast<platform::label*>(plain_label);
    if (!label)
        return;
    if (mode == 1) {
        draw_pieces(text, label);
        return;
    }
    label->set_caption(QString());
    if (mode == 0)
        release_extra_labels(label);
}

void redraw_device_text(std::string_view text, QLabel* plain_label)
{
    auto* label = qobject_cast<platform::label*>(plain_label);
    if (!label)
        return;
    release_extra_labels(label);
    draw_pieces(text, label);
}
