// The Qt application of a benchmark that draws text or shows windows, and the main() that goes with
// it. The application is made on first use (after the benchmark has set its environment) and is
// taken down by main() once the results are printed, before the process's static and thread
// storage goes (Qt's font database keeps per-thread storage that must outlive the application:
// an application held in a static object is destroyed after it, and crashes the exit).
//
// A benchmark file that includes this header calls banc_qt::Application<QApplication>() (or
// QGuiApplication) where it needs the application and ends with VELMOR_BANC_MAIN_QT(); its own
// main() then stands in for the benchmark library's.
#pragma once

#include <QCoreApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace banc_qt {

inline std::unique_ptr<QCoreApplication>& Instance()
{
    static std::unique_ptr<QCoreApplication> instance;
    return instance;
}

// The application, made offscreen on the first call.
template <class A>
A& Application()
{
    auto& instance = Instance();
    // An application made by a helper before this one (never taken down) is used as it is.
    if (!instance)
        if (auto* existante = qobject_cast<A*>(QCoreApplication::instance())) return *existante;
    if (!instance) {
        static int argc = 1;
        static char nom[] = "bench";
        static char* argv[] = {nom, nullptr};
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        instance = std::make_unique<A>(argc, argv);
    }
    return static_cast<A&>(*instance);
}

// Runs the benchmarks asked for on the command line, then takes the application down.
inline int Principal(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(nullptr);
    Instance().reset();
    return 0;
}

}  // namespace banc_qt

#define VELMOR_BANC_MAIN_QT()                                                                                          \
    int main(int argc, char** argv) { return banc_qt::Principal(argc, argv); }
