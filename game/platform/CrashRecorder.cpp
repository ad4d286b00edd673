/*
 * Install prepares what the handler will need while the process is still healthy: the path, a
 * first backtrace and a stack; then it points the fatal signals at OnFatalSignal. When one
 * arrives, the handler writes the record to the prepared path, restores the previous action and
 * raises the signal again. TakeRecord works on the file alone, reading what an earlier run left,
 * and does not depend on Install.
 */
#include "game/platform/CrashRecorder.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
constexpr std::size_t kStackBytes = 64 * 1024;

// Read by the handler, so plain memory set before it is installed.
char g_path[4096];
// Indexed by signal number, so the action saved for SIGSEGV is g_previous[SIGSEGV].
struct sigaction g_previous[NSIG];
bool g_installed = false;
bool g_ownStack = false;
alignas(16) char g_stack[kStackBytes];

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "?";
    }
}

void WriteText(int fd, const char* text) { (void)!::write(fd, text, std::strlen(text)); }

// Digits are filled in from the end: for 11, at goes from 15 to 14 and 13, and the text starts
// there. The do loop makes 0 come out as "0".
void WriteNumber(int fd, int value)
{
    char digits[16];
    int at = sizeof digits;
    digits[--at] = '\0';
    do {
        digits[--at] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && at > 0);
    WriteText(fd, digits + at);
}

extern "C" void OnFatalSignal(int signal, siginfo_t*, void*)
{
    // O_TRUNC makes a new crash replace an older record that was not taken.
    const int fd = ::open(g_path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        WriteText(fd, "signal ");
        WriteNumber(fd, signal);
        WriteText(fd, " ");
        WriteText(fd, SignalName(signal));
        WriteText(fd, "\n");
        void* frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // The signal stays blocked until this returns; then the one before takes it.
    ::sigaction(signal, &g_previous[signal], nullptr);
    ::raise(signal);
}

// A stack of the handler's own, so a stack overflow can still be recorded;
// one the process already has (a sanitizer's) is kept.
void UseOwnStack()
{
    stack_t current {};
    if (::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE))
        return;
    stack_t own {};
    own.ss_sp = g_stack;
    own.ss_size = sizeof g_stack;
    g_ownStack = ::sigaltstack(&own, nullptr) == 0;
}

} // namespace

bool CrashRecorder::Install(const std::string& folder)
{
    const std::string path = folder + "/" + FileName;
    // The size must stay below 4096 to leave room for the closing zero.
    if (folder.empty() || path.size() >= sizeof g_path)
        return false;
    // Installing over itself would save OnFatalSignal as the previous handler, and a signal would
    // then be handed back to it without end.
    if (g_installed)
        Uninstall();
    std::memcpy(g_path, path.c_str(), path.size() + 1);
    // The first backtrace loads what it needs; in the handler nothing may load.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    UseOwnStack();
    struct sigaction action {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &action, &g_previous[signal]);
    g_installed = true;
    return true;
}

void CrashRecorder::Uninstall()
{
    if (!g_installed)
        return;
    for (const int signal : kSignals)
        ::sigaction(signal, &g_previous[signal], nullptr);
    // Only a stack that UseOwnStack set is switched off; one found there before stays.
    if (g_ownStack) {
        stack_t off {};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
        g_ownStack = false;
    }
    g_installed = false;
}

bool CrashRecorder::Installed() { return g_installed; }

std::optional<std::string> CrashRecorder::TakeRecord(const std::string& folder)
{
    if (folder.empty())
        return std::nullopt;
    const std::filesystem::path path = std::filesystem::path(folder) / FileName;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string record(MaxRecordBytes, '\0');
    in.read(record.data(), static_cast<std::streamsize>(record.size()));
    // Cut to the bytes really read; of a file longer than the buffer only the beginning is kept.
    record.resize(static_cast<std::size_t>(in.gcount()));
    in.close();
    for (char& c : record) {
        const auto byte = static_cast<unsigned char>(c);
        if (c != '\n' && (byte < 0x20 || byte > 0x7E))
            c = '?';
    }
    std::error_code error;
    std::filesystem::rename(path, std::filesystem::path(folder) / ReportedFileName, error);
    // When the rename fails, the record is deleted instead, so that the next start does not report
    // it again.
    if (error)
        std::filesystem::remove(path, error);
    return record;
}
