// A settings document for the screen tests: it answers every question from a table of items set up
// by the test, answers the edit operations and commands from a script, and logs every call as one
// line ("query_item 16000105", "set_item_text 14000103 'abc' 0 0", "run_command 130").
#pragma once

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "model/sett.h"

struct fake_item {
    std::string caption{};
    std::uint8_t flags = item_shown | item_enabled | item_editable;
    std::string hint{};
    string_list options{};
    std::uint8_t chosen = 255;
    std::string edit_text{};
    std::string unit{};
    byte_list layout{};
    byte_list lcd{};
};

class recording_sett : public sett {
public:
    std::map<std::uint32_t, fake_item> items;
    byte_list sections;
    byte_list states;
    std::uint8_t mode = toolbar_editor;
    string_list answers;             // of the pending question
    std::deque<int> replies;         // answers of the edit operations and commands, in order; 0 when empty
    std::map<int, int> command_replies;   // fixed answers of run_command by code (ahead of `replies`)
    bool modified = false;
    std::vector<std::string> log;
    std::vector<std::string>* destroyed_log = nullptr;   // receives "destroyed" when deleted
    byte_list imported;
    // Called after each edit operation or command has been logged, before it answers: lets a test
    // change the document's state the way the model would (a new section list, say).
    std::function<void(const std::string& call)> on_call;

    ~recording_sett() override
    {
        if (destroyed_log)
            destroyed_log->push_back("destroyed");
    }

    fake_item& item(std::uint32_t id) { return items[id]; }

    // The calls logged since the last take, and the log emptied.
    std::vector<std::string> take()
    {
        auto result = std::move(log);
        log.clear();
        return result;
    }
    // Only the edit operations and commands of the log (the calls that change something).
    std::vector<std::string> take_actions()
    {
        std::vector<std::string> result;
        for (auto& line : take())
            if (is_action(line))
                result.push_back(line);
        return result;
    }
    // The item ids that query_item was asked for since the last take, in order (the log emptied).
    std::vector<std::string> take_queries()
    {
        std::vector<std::string> ids;
        for (const std::string& line : take())
            if (line.rfind("query_item ", 0) == 0)
                ids.push_back(line.substr(11));
        return ids;
    }
    static bool is_action(const std::string& line)
    {
        for (const char* op : {"run_command", "click_item", "press_item", "choose_option", "set_item_text",
                               "click_picture", "import_file"})
            if (line.rfind(op, 0) == 0)
                return true;
        return false;
    }

    byte_list get_navigation_state(std::uint8_t& m) override
    {
        log.push_back("get_navigation_state");
        m = mode;
        return states;
    }
    byte_list get_screen_sections() override
    {
        log.push_back("get_screen_sections");
        return sections;
    }
    std::string query_item(std::uint32_t id, std::uint8_t& flags) override
    {
        log.push_back("query_item " + hex(id));
        current = &items[id];
        flags = current->flags;
        return current->caption;
    }
    string_list get_option_list(std::uint8_t& chosen) override
    {
        log.push_back("get_option_list");
        chosen = current ? current->chosen : 255;
        return current ? current->options : string_list{};
    }
    std::string get_edit_text() override
    {
        log.push_back("get_edit_text");
        return current ? current->edit_text : std::string();
    }
    std::string get_unit_text(std::string& unit) override
    {
        log.push_back("get_unit_text");
        unit = current ? current->unit : std::string();
        return unit;
    }
    std::string get_edit_selection(int& length, int& start) override
    {
        log.push_back("get_edit_selection");
        length = start = 0;
        return {};
    }
    byte_list get_lcd_picture() override
    {
        log.push_back("get_lcd_picture");
        return current && !current->lcd.empty() ? current->lcd : byte_list(160 * 80, 0);
    }
    byte_list get_grid_layout() override
    {
        log.push_back("get_grid_layout");
        return current ? current->layout : byte_list{};
    }
    std::string get_item_hint(std::uint32_t id) override
    {
        log.push_back("get_item_hint " + hex(id));
        auto found = items.find(id);
        return found == items.end() ? std::string() : found->second.hint;
    }
    int run_command(std::uint8_t code) override
    {
        log.push_back("run_command " + std::to_string(code));
        if (on_call)
            on_call(log.back());
        auto fixed = command_replies.find(code);
        return fixed != command_replies.end() ? fixed->second : reply();
    }
    int click_item(std::uint32_t id, bool secondary) override
    {
        return action("click_item " + hex(id) + (secondary ? " secondary" : ""));
    }
    int press_item(std::uint32_t id) override { return action("press_item " + hex(id)); }
    int choose_option(std::uint32_t id, std::uint8_t index) override
    {
        return action("choose_option " + hex(id) + " " + std::to_string(index));
    }
    int set_item_text(std::uint32_t id, const std::string& text, int length, int start) override
    {
        return action("set_item_text " + hex(id) + " '" + text + "' " + std::to_string(length) + " " +
                      std::to_string(start));
    }
    int click_picture(std::uint32_t id, bool secondary, std::uint8_t x, std::uint8_t y) override
    {
        return action("click_picture " + hex(id) + (secondary ? " secondary " : " ") + std::to_string(x) + " " +
                      std::to_string(y));
    }
    int import_file(const byte_list& file) override
    {
        imported = file;
        return action("import_file " + std::to_string(file.size()));
    }
    string_list get_answer_list() override
    {
        log.push_back("get_answer_list");
        return answers;
    }
    byte_list save_file() override
    {
        log.push_back("save_file");
        modified = false;
        return byte_list{1, 2, 3};
    }
    std::string export_text() override
    {
        log.push_back("export_text");
        return "report";
    }
    int get_model_type() override { return 1; }
    int get_usage_mask() override { return 0; }
    bool is_modified() override
    {
        log.push_back("is_modified");
        return modified;
    }
    bool is_from_older_version() override { return false; }

    static std::string hex(std::uint32_t id)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%08X", id);
        return text;
    }
    static std::vector<std::string> hex(std::initializer_list<std::uint32_t> ids)
    {
        std::vector<std::string> texts;
        for (std::uint32_t id : ids)
            texts.push_back(hex(id));
        return texts;
    }

private:
    int action(std::string line)
    {
        log.push_back(std::move(line));
        if (on_call)
            on_call(log.back());
        return reply();
    }
    int reply()
    {
        if (replies.empty())
            return 0;
        int code = replies.front();
        replies.pop_front();
        return code;
    }

    fake_item* current = nullptr;
};
