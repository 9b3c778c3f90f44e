/*
 * Starts programs with their streams sent to files, and either waits for them or keeps them in the
 * background. RunProgram wraps the command in env, waits, and reads both streams back from a
 * temporary folder. BackgroundProgram discards the output and kills its process when destroyed.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TemporaryFolder.h"

namespace {

constexpr int kSignalled = 128;

// `command` is a copy because posix_spawnp wants writable strings; the pointers in `arguments`
// point into it. The error comes back as the return value, not in errno.
pid_t Start(std::vector<std::string> command, const std::string& outPath, const std::string& errPath)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);

    if (error)
        throw std::system_error(error, std::generic_category(), command[0]);
    return child;
}

int WaitFor(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        throw std::system_error(errno, std::generic_category(), "waitpid");
    // An exit with 3 gives 3, and a death by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

}  // namespace

Outcome RunProgram(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    // env takes its options first, then assignments, then the command. The caller's assignments
    // come after LC_ALL here, so theirs wins.
    std::vector<std::string> whole = {"env",        "-uDISPLAY",         "-uWAYLAND_DISPLAY", "-uQT_QPA_PLATFORM",
                                      "-uLANGUAGE", "LC_ALL=en_US.UTF-8"};
    whole.insert(whole.end(), environment.begin(), environment.end());
    whole.insert(whole.end(), command.begin(), command.end());

    const TemporaryFolder folder;
    // Braces evaluate from left to right, so the program has ended before its output is read.
    const Outcome outcome{WaitFor(Start(whole, folder.path("out"), folder.path("err"))), folder.read("out"),
                          folder.read("err")};
    if (outcome.err.find("Sanitizer") != std::string::npos || outcome.err.find("runtime error:") != std::string::npos)
        ADD_FAILURE() << command[0] << " has a sanitizer report:\n" << outcome.err;
    return outcome;
}

BackgroundProgram::BackgroundProgram(std::vector<std::string> command)
{
    // setpriv has the kernel kill the server if the test dies without running the destructor. It
    // then becomes the command itself, so `child` remains the server's process id.
    command.insert(command.begin(), {"setpriv", "--pdeathsig", "KILL"});
    child = Start(command, "/dev/null", "/dev/null");
}

BackgroundProgram::~BackgroundProgram()
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}
