#include "app/main_window_link.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/child/tfr_child.h"
#include "app/main_window.h"

namespace {

// The main window as the document windows need it.
class main_window_host : public child_host {
public:
    explicit main_window_host(TfrMain& main) : main_(&main)
    {
        // The active document window shows its own toolbar state.
        QMdiArea* area = main.document_area();
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
            if (auto* child = sub ? qobject_cast<TfrChild*>(sub->widget()) : nullptr)
                child->FormActivate();
        });
    }
    // Once the main window is being destroyed its document windows go without telling it.
    QObject* components() override { return live(); }
    void enable_document_menus(bool on) override
    {
        if (auto* main = live())
            main->enable_document_menus(on);
    }
    bool save_child(TfrChild& child) override
    {
        auto* main = live();
        return main && main->save_document(child.as_document_window());
    }
    void child_gone(TfrChild& child) override
    {
        if (auto* main = live())
            main->child_window_gone(child.as_document_window());
    }

private:
    TfrMain* live() const { return main_->being_destroyed() ? nullptr : main_; }

    TfrMain* main_;
};

child_host& host_of(TfrMain& main)
{
    if (!main.document_host)
        main.document_host = std::make_unique<main_window_host>(main);
    return *main.document_host;
}

}  // namespace

document_window* open_screen_document_window(TfrMain& main, std::unique_ptr<sett> document)
{
    auto* child = new TfrChild(host_of(main), std::move(document));
    return &child->as_document_window();
}
