#pragma once
// CrashRecorder: what is left behind when the game dies of a fatal signal
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT): a crash record "crash.txt" in
// the data folder, with the signal and the backtrace of the thread that
// crashed:
//     signal 11 SIGSEGV
//     ./puzzle(+0x1a2b3c)[0x55d0c1a2b3c]
//     ...
// The handler only makes async-signal-safe calls (open, write, backtrace on a
// stack of its own), then hands the signal to the handler that was there
// before (the default one ends the process, a sanitizer's prints its report).
//
// Signal handlers belong to the process, so this is process-wide state: one
// folder at a time, installed by the run's LogCollect and taken away with it.

#include <optional>
#include <string>

class CrashRecorder {
public:
    static constexpr const char* FileName = "crash.txt";
    // Where a record goes once it was reported, so the player can still read it.
    static constexpr const char* ReportedFileName = "crash-last.txt";
    // The longest record read back.
    static constexpr std::size_t MaxRecordBytes = 64 * 1024;

    // Records fatal signals into `folder` from now on; false when the folder is
    // empty or its path too long.
    static bool Install(const std::string& folder);
    // Puts the handlers back as they were before Install.
    static void Uninstall();
    static bool Installed();

    // The record a crashed run left in `folder` (printable ASCII, at most
    // MaxRecordBytes), moved to ReportedFileName; nothing when there is none.
    static std::optional<std::string> TakeRecord(const std::string& folder);
};
