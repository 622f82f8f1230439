// activation_bench DLL: how long switching to the input method keeps an application waiting.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "tools/text_host/desktop.h"
#include "tools/text_host/framework.h"
#include "tools/text_host/service_library.h"

namespace zavu::host {
namespace {

constexpr int kLoads = 9;
constexpr int kLaterActivationsPerLoad = 10;
constexpr TfClientId kClientId = 1;

template <typename Action>
double millisecondsOf(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void report(const char* what, std::vector<double> times) {
    std::ranges::sort(times);
    std::printf("%-18s median %6.1f ms, worst %6.1f ms\n", what, times[times.size() / 2],
                times.back());
}

// Gives 9 first activations, each with a newly loaded library, and 90 later ones, 10 for each
// load.
void measure(const Path& file) {
    const ComPtr<Framework> framework = new Framework;
    framework->openEditor(ControlKind::Edit);
    std::vector<double> first;
    std::vector<double> later;
    for (int load = 0; load < kLoads; ++load) {
        // Handles the messages left from the round before, so that they are not waiting when the
        // clock starts.
        settle();
        // Declared before `service`, so that it is destroyed after it: the service's last Release
        // runs code of the DLL. It is optional so that the loading can happen inside the timed
        // part.
        std::optional<ServiceLibrary> library;
        ComPtr<ITfTextInputProcessor> service;
        // Counts loading the DLL, creating the service and activating it, all of which an
        // application waits for the first time.
        first.push_back(millisecondsOf([&] {
            service = library.emplace(file).createService();
            service->Activate(framework.Get(), kClientId);
        }));
        // Only Activate is timed; the deactivation and the messages that it causes are dealt with
        // before the clock starts.
        for (int again = 0; again < kLaterActivationsPerLoad; ++again) {
            service->Deactivate();
            settle();
            later.push_back(millisecondsOf([&] { service->Activate(framework.Get(), kClientId); }));
        }
        service->Deactivate();
    }
    report("first activation", first);
    report("later activation", later);
}

}  // namespace
}  // namespace zavu::host

// Takes the DLL's path as its one argument. Exceptions from the measurement end here too, as a
// message and exit code 1.
int wmain(int argc, wchar_t** argv) try {
    if (argc != 2) throw std::invalid_argument("expected DLL");
    zavu::host::measure(argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "activation_bench: %s\n", error.what());
    return 1;
}
