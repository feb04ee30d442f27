// A plain document window: shows the document's text report and asks before an unsaved document is
// closed. It stands in for the document window of the screens until that one is wired in.
#pragma once

#include "shell/document_window.h"

#include <QWidget>

#include <memory>

class QPlainTextEdit;

class plain_child : public QWidget, public document_window {
    Q_OBJECT
public:
    explicit plain_child(std::unique_ptr<sett> document);
    ~plain_child() override;

    QWidget* window() override { return this; }
    sett& model() override { return *model_; }
    std::string& short_name() override { return short_name_; }
    std::string& full_path() override { return full_path_; }
    void set_caption(const QString& caption) override { setWindowTitle(caption); }
    void apply_typed_entry() override {}
    void rebuild_screen() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<sett> model_;
    std::string short_name_;
    std::string full_path_;
    std::string save_prompt_;
    QPlainTextEdit* report_ = nullptr;
};
