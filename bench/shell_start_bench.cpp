// Program start to the main window shown, offscreen: the main window with its menus and toolbars, the
// language chooser (closed with OK as soon as it shows) and the maximized window's first paint.
#include "platform/application.h"
#include "platform/components.h"
#include "app/main_window.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QApplication& offscreen_application()
{
    static int argc = 1;
    static char name[] = "k316_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

void press_ok_on_the_start_form()
{
    QTimer::singleShot(0, [] {
        if (QWidget* form = QApplication::activeModalWidget())
            if (auto* ok = platform::find_component_as<QPushButton>(form, "Button1")) ok->click();
    });
}

void BM_ProgramStartToMainWindowShown(benchmark::State& state)
{
    offscreen_application();
    QTemporaryDir directory;   // the configuration file is written here
    platform::set_program_directory(directory.path());
    for (auto _ : state) {
        press_ok_on_the_start_form();
        auto main = std::make_unique<TfrMain>();
        main->showMaximized();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(main.get());
        state.PauseTiming();
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    platform::set_program_directory(QString());
}
// The first start in the process also reads the interface texts and decodes the pictures.
BENCHMARK(BM_ProgramStartToMainWindowShown)->Name("BM_FirstProgramStartToMainWindowShown")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramStartToMainWindowShown)->Unit(benchmark::kMillisecond);

}
