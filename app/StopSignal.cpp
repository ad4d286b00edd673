#include "app/StopSignal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_raised = 0;

extern "C" void OnStopSignal(int)
{
    g_raised = 1;
}

} // namespace

void StopSignal::Install()
{
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: if the loop is stuck, the next signal is not caught.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed terminal would otherwise lose the last second of play too.
    sigaction(SIGHUP, &action, nullptr);
}

bool StopSignal::Raised() { return g_raised != 0; }

void StopSignal::Reset() { g_raised = 0; }
