// A test session of the editor: a temporary program directory, scripted message boxes and file dialogs,
// and the start form driven by component name while the main window is being built.
#pragma once

#include "model/sett.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/menus.h"
#include "platform/scripted_services.h"
#include "app/about_form.h"
#include "app/device_messages.h"
#include "app/main_window.h"
#include "app/main_window_link.h"
#include "shell/child/registries.h"
#include "shell/texts/ui_texts.h"
#include "tests/platform/qt_test_app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

// A document that reports changes when the test says so; everything else goes to the real document.
class marked_document : public sett {
public:
    // `saves` counts the document's saves and outlives it.
    marked_document(std::unique_ptr<sett> real, int& saves) : saves(saves), real_(std::move(real)) {}
    bool modified = false;
    int& saves;

    byte_list get_navigation_state(std::uint8_t& mode) override { return real_->get_navigation_state(mode); }
    byte_list get_screen_sections() override { return real_->get_screen_sections(); }
    std::string query_item(std::uint32_t id, std::uint8_t& flags) override { return real_->query_item(id, flags); }
    string_list get_option_list(std::uint8_t& chosen) override { return real_->get_option_list(chosen); }
    std::string get_edit_text() override { return real_->get_edit_text(); }
    std::string get_unit_text(std::string& unit) override { return real_->get_unit_text(unit); }
    std::string get_edit_selection(int& length, int& start) override { return real_->get_edit_selection(length, start); }
    byte_list get_lcd_picture() override { return real_->get_lcd_picture(); }
    byte_list get_grid_layout() override { return real_->get_grid_layout(); }
    std::string get_item_hint(std::uint32_t id) override { return real_->get_item_hint(id); }
    int run_command(std::uint8_t code) override
    {
        commands.push_back(code);
        return command_result;
    }
    int click_item(std::uint32_t id, bool secondary) override { return real_->click_item(id, secondary); }
    int press_item(std::uint32_t id) override { return real_->press_item(id); }
    int choose_option(std::uint32_t id, std::uint8_t index) override { return real_->choose_option(id, index); }
    int set_item_text(std::uint32_t id, const std::string& text, int length, int start) override
    {
        return real_->set_item_text(id, text, length, start);
    }
    int click_picture(std::uint32_t id, bool secondary, std::uint8_t x, std::uint8_t y) override
    {
        return real_->click_picture(id, secondary, x, y);
    }
    int import_file(const byte_list& file) override { return real_->import_file(file); }
    string_list get_answer_list() override { return real_->get_answer_list(); }
    byte_list save_file() override
    {
        modified = false;
        ++saves;
        return real_->save_file();
    }
    std::string export_text() override { return real_->export_text(); }
    int get_model_type() override { return real_->get_model_type(); }
    int get_usage_mask() override { return real_->get_usage_mask(); }
    bool is_modified() override { return modified; }
    bool is_from_older_version() override { return real_->is_from_older_version(); }

    std::vector<int> commands;
    int command_result = answer_nothing;

private:
    std::unique_ptr<sett> real_;
};

// Frames registered in the program's own registry for one test and taken out after it: the registry is
// shared by every test of the program.
class frames_registered_for_test {
public:
    explicit frames_registered_for_test(void (*register_frames)(frame_registry&))
    {
        register_frames(frame_registry::standard());
    }
    ~frames_registered_for_test() { frame_registry::standard().clear(); }
    frames_registered_for_test(const frames_registered_for_test&) = delete;
    frames_registered_for_test& operator=(const frames_registered_for_test&) = delete;
};

class shell_session : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_app();
        ASSERT_TRUE(directory.isValid());
        platform::set_program_directory(directory.path());
        platform::clear_terminate_request();
        install_device_message_presenter();
        set_current_language(language_english);
        select_device_language(language_english);
    }

    void TearDown() override
    {
        main.reset();
        TfrMain::set_child_factory({});
        platform::set_program_directory(QString());
        platform::clear_terminate_request();
        set_message_presenter({});
        set_current_language(language_english);
        select_device_language(language_english);
    }

    QString path(const QString& name) const { return directory.filePath(name); }

    void write_file(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read_file(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs `step` on the next modal form once it is shown (and the form then closes itself or is left
    // to the step).
    static void on_next_modal(std::function<void(QWidget&)> step)
    {
        QTimer::singleShot(0, [step] {
            QWidget* form = QApplication::activeModalWidget();
            if (!form) {
                ADD_FAILURE() << "no modal form is shown";
                return;
            }
            step(*form);
        });
    }

    template <class T>
    static T* find(QWidget& form, const char* name)
    {
        T* component = platform::find_component_as<T>(&form, name);
        EXPECT_TRUE(component) << name;
        return component;
    }

    // Builds the main window; the start form gets `choose` and is then closed with OK unless the step
    // closed it already.
    void start(std::function<void(TFoprog&)> choose = {})
    {
        on_next_modal([choose](QWidget& form) {
            auto* about = dynamic_cast<TFoprog*>(&form);
            ASSERT_TRUE(about);
            if (choose) choose(*about);
            if (about->isVisible()) find<QPushButton>(*about, "Button1")->click();
        });
        main = std::make_unique<TfrMain>();
    }

    // Each new document window wraps its document so that the test can mark it modified.
    void mark_documents()
    {
        TfrMain::set_child_factory([this](TfrMain& main, std::unique_ptr<sett> real) -> document_window* {
            auto document = std::make_unique<marked_document>(std::move(real), saves.emplace_back(0));
            documents.push_back(document.get());
            return open_screen_document_window(main, std::move(document));
        });
    }

    void click(const char* menu_item) { main->component<platform::menu_item>(menu_item)->trigger(); }

    QTemporaryDir directory;
    platform::scripted_services::installation script;
    std::unique_ptr<TfrMain> main;
    std::vector<marked_document*> documents;   // the ones whose windows are closed are gone
    std::deque<int> saves;                     // of every marked document, in order of opening
};
