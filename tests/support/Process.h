#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace support {

/// Another program, with all its output in one file. It is ended when this goes out of scope.
class Process {
public:
    Process(const std::vector<std::string>& command, std::filesystem::path outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    std::string Output() const;
    /// Its exit status, or -1 when a signal ended it.
    int Wait();
    /// Sends it SIGTERM and waits.
    int Terminate();

private:
    std::filesystem::path _outputFile;
    pid_t _id = 0;
};

} // namespace support
