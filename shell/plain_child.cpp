/*
 * Shows the model's exported text in a read-only editor that fills the window, and guards closing.
 * The constructor builds the editor and fills it through rebuild_screen, which replaces the whole
 * text on each call. Closing an unsaved document asks first and saves through the main window; the
 * destructor tells that window that this one is gone.
 */
#include "shell/plain_child.h"

#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/text_codes.h"
#include "shell/main_window.h"
#include "shell/ui_texts.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

plain_child::plain_child(std::unique_ptr<sett> document) : model_(std::move(document)), save_prompt_(ui_text(12))
{
    resize(560, 474);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName("report");
    report_->setReadOnly(true);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(report_);
    rebuild_screen();
}

plain_child::~plain_child()
{
    if (frMain) frMain->child_window_gone(*this);
}

void plain_child::rebuild_screen()
{
    report_->setPlainText(platform::from_model_text(model_->export_text()));
}

void plain_child::closeEvent(QCloseEvent* event)
{
    if (unsaved()) {
        const int answer = platform::ask_yes_no_cancel(QString::fromStdString(save_prompt_));
        // Cancel, and a Yes whose saving did not happen, keep the window open. The document saved is
        // this window's own, whichever window is active.
        if (answer == platform::modal_cancel || (answer == platform::modal_yes && !(frMain && frMain->save_document(*this)))) {
            // With no main window a Yes also ends here, as nothing has been saved.
            event->ignore();
            return;
        }
    }
    event->accept();
}
