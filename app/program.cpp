#include "app/program.h"

#include "platform/application.h"
#include "screens/screen_frames.h"
#include "app/device_messages.h"
#include "app/main_window.h"
#include "app/program_icon.h"

#include <memory>

int run_program(int argc, char** argv)
{
    // Whatever escapes an event handler is shown in the error display, never crosses the event loop.
    platform::guarded_application application(argc, argv);
    // Every window, message boxes included, shows the program's icon.
    QApplication::setWindowIcon(program_icon());
    // The model's device messages become message boxes of the program.
    install_device_message_presenter();
    // Every document opens in a window that builds its screens from the registered section frames.
    register_screen_frames(frame_registry::standard());
    std::unique_ptr<TfrMain> main;
    int code = 0;
    const bool built = platform::run_guarded([&] {
        main = std::make_unique<TfrMain>();
        // The language chooser closed without OK: the main window is complete but never shown.
        if (!platform::terminate_requested()) main->showMaximized();
    });
    if (built) platform::run_guarded([&] { code = platform::run_message_loop(); });
    main.reset();
    return built ? code : 1;
}
