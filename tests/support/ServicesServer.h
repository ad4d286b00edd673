#pragma once
// ServicesServer: a real puzzle-services process for tests and benchmarks, on
// a loopback port the kernel picks, its files in a temporary folder of its
// own. It can be killed (as a crash would) and started again on the same port
// with the same files; it is stopped and its folder removed when destroyed.
// Header-only, so the end-to-end tests and the load benchmark share it.
//
//   ServicesServer server(PUZZLE_SERVICES_BINARY, {"--storage", "sqlite"});
//   if (server.Running()) ... "http://127.0.0.1:" + std::to_string(server.Port())

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace servicetest {

class ServicesServer {
public:
    // `arguments` go to the server after its port (and, unless they name one,
    // its SQLite file in the server's folder).
    ServicesServer(std::string binary, std::vector<std::string> arguments = {})
        : m_binary(std::move(binary)), m_arguments(std::move(arguments))
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "puzzle-services-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_folder = pattern;
        Start();
    }
    ~ServicesServer()
    {
        Stop(SIGTERM);
        if (!m_folder.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_folder, error);
        }
    }
    ServicesServer(const ServicesServer&) = delete;
    ServicesServer& operator=(const ServicesServer&) = delete;

    bool Running() const { return m_pid > 0; }
    int Port() const { return m_port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    const std::string& Folder() const { return m_folder; }

    // Ends the process at once, as a crash or a power cut of its machine would.
    void Kill() { Stop(SIGKILL); }
    // Starts it again (on the port it had, when it had one); false when it did not come up.
    bool Start()
    {
        if (m_folder.empty() || Running())
            return Running();
        std::vector<std::string> arguments = {m_binary, "--port", std::to_string(m_port)};
        bool namesStorage = false;
        for (const std::string& argument : m_arguments)
            namesStorage = namesStorage || argument == "--db" || argument == "redis";
        if (!namesStorage)
            arguments.insert(arguments.end(), {"--db", m_folder + "/services.db"});
        arguments.insert(arguments.end(), m_arguments.begin(), m_arguments.end());
        int output[2];
        if (pipe(output) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, m_binary.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        // "puzzle-services listening on 127.0.0.1:PORT, storage NAME": it takes requests from here on.
        std::string line;
        char c = 0;
        while (m_pid > 0 && read(output[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(output[0]);
        const std::size_t colon = line.rfind(':');
        const int port = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
        if (port <= 0) {
            Stop(SIGKILL);
            return false;
        }
        m_port = port;
        return true;
    }

private:
    void Stop(int signal)
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, signal);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    std::string m_binary;
    std::vector<std::string> m_arguments;
    std::string m_folder;
    pid_t m_pid = -1;
    int m_port = 0;
};

} // namespace servicetest
