/*
 * Starts a child program with its standard output and standard error in one file and later
 * collects its exit status. The id is nonzero only while the child has not been waited for, so
 * Wait or Terminate is called at most once, and the destructor ends a child that nobody waited
 * for.
 */
#include "tests/support/Process.h"

#include "engine/storage/Files.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace support {

Process::Process(const std::vector<std::string>& command, std::filesystem::path outputFile)
    : _outputFile(std::move(outputFile)) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, _outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Standard error copies the descriptor opened just above, so both streams share one file
    // offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&_id, arguments[0], &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), command.front());
    }
}

Process::~Process() {
    if (_id != 0) {
        Terminate();
    }
}

std::string Process::Output() const {
    return engine::ReadFile(_outputFile);
}

int Process::Wait() {
    int status = 0;
    // The id is zeroed so that the destructor does not signal a process that has already been
    // reaped.
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Terminate() {
    kill(_id, SIGTERM);
    return Wait();
}

} // namespace support
