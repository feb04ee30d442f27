// The application object: title, program directory, message loop, terminate request and the top-level
// error display. No exception ever crosses Qt's event loop: every event handler of the layer runs through
// run_guarded, which shows a failure in a message box and reports it to the caller.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace platform {

// The program's QApplication: an exception that escapes an event handler (one not run through
// run_guarded) is caught here and shown in the error display instead of crossing Qt's event loop. It
// puts the designed fonts on every form (designed_fonts.h).
class guarded_application : public QApplication {
    Q_OBJECT
public:
    guarded_application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The title is the caption of the program's message boxes.
QString application_title();
void set_application_title(const QString& title);

// The directory of the program file, with a trailing separator; tests can point it elsewhere.
QString program_directory();
void set_program_directory(const QString& directory);   // empty: the real directory again

// Asks the program to end: the message loop ends at once, or does not start when asked before it runs.
void request_terminate();
bool terminate_requested();
void clear_terminate_request();   // for tests that start more than one program in one process

// Runs the message loop unless termination was asked for; returns the loop's exit code (0 when it
// never ran).
int run_message_loop();

// Lets pending user-interface messages run (posted events, deferred deletions of this level).
void process_messages();

// Shows an error in the error display: a message box with the error icon, OK, caption = title.
void show_error(const QString& message);

// Runs an event handler: true when it finished; false when it threw, after showing the error (the
// message of a std::exception, an empty message for anything else).
bool run_guarded(const std::function<void()>& handler);

}  // namespace platform
