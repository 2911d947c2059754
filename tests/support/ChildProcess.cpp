/*
 * Starts a program with one end of a socket pair as both its stdin and its stdout, and trades
 * newline-ended lines with it over the other end. `Finish` collects the exit status, and the
 * destructor goes through it too, so destroying the object waits for the program to end.
 */
#include "tests/support/ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvel {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           const std::filesystem::path& errorFile) {
    // An absolute `program` replaces the whole path here, and a bare name just the last part. This
    // must come before the pointers below are taken, since inserting moves the strings.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Unlike a pipe, a socket can be written to without a signal for us when the child has crashed.
    std::array<int, 2> ends{};
    // Close-on-exec keeps our end out of the child, which would otherwise hold its own input open.
    // The copies made by dup2 lose the flag and stay.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    channel = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int error = posix_spawn(&id, argv.front(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // While we held this end too, `ReadLine` would never see the output end.
    close(ends[1]);
    if (error != 0) {
        // The destructor does not run when the constructor throws.
        close(channel);
        throw std::system_error(error, std::generic_category(), arguments.front());
    }
}

ChildProcess::~ChildProcess() {
    Finish();
    close(channel);
}

void ChildProcess::WriteLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
    // One read may bring part of a line or several. From "ab\ncd" this gives "ab" and keeps "cd"
    // for the next call; an unfinished last line is not handed out.
    while (unread.find('\n') == std::string::npos) {
        std::array<char, 16384> buffer{};
        const ssize_t count = read(channel, buffer.data(), buffer.size());
        if (count <= 0) return std::nullopt;
        unread.append(buffer.data(), count);
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

void ChildProcess::SendSignal(int number) const {
    // Once the child has been waited for, its id may belong to another process.
    if (!status) kill(id, number);
}

int ChildProcess::Finish() {
    if (!status) {
        // Must come before the wait: a child that reads until its input ends would otherwise not
        // exit. Its output can still be read.
        shutdown(channel, SHUT_WR);
        int outcome = 0;
        waitpid(id, &outcome, 0);
        // Being killed by signal 9 gives 137. The status is kept, so later calls return it without
        // waiting again.
        status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : 128 + WTERMSIG(outcome);
    }
    return *status;
}

}  // namespace corvel
