#include "platform/application.h"

#include <QApplication>
#include <QThread>

#include <exception>

#include "platform/designed_fonts.h"
#include "platform/dialogs.h"

namespace platform {
namespace {

struct application_state {
    QString title;
    QString program_directory;   // empty: the real one
    bool terminate = false;
};

application_state& state()
{
    static application_state s;
    return s;
}

}  // namespace

guarded_application::guarded_application(int& argc, char** argv) : QApplication(argc, argv)
{
    use_designed_fonts();
}

bool guarded_application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    run_guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QString application_title()
{
    return state().title;
}

void set_application_title(const QString& title)
{
    // Only the message boxes take the title: set as the application's display name, the window system
    // would append it to every window's caption.
    state().title = title;
}

QString program_directory()
{
    QString directory = state().program_directory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                            : state().program_directory;
    if (!directory.endsWith(u'/') && !directory.endsWith(u'\\')) directory += u'/';
    return directory;
}

void set_program_directory(const QString& directory)
{
    state().program_directory = directory;
}

void request_terminate()
{
    state().terminate = true;
    // A running loop ends now; a loop not yet started checks the flag. Nothing is posted before the
    // loop runs, so no stray quit can end a later loop.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
}

bool terminate_requested()
{
    return state().terminate;
}

void clear_terminate_request()
{
    state().terminate = false;
}

int run_message_loop()
{
    if (state().terminate) return 0;
    return QApplication::exec();
}

void process_messages()
{
    QCoreApplication::processEvents();
}

void show_error(const QString& message)
{
    message_box(message, message_buttons::ok, message_icon::error);
}

bool run_guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        show_error(QString::fromUtf8(error.what()));
    } catch (...) {
        show_error(QString());
    }
    return false;
}

}  // namespace platform
