#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace corvel {

/// A program from beside the running test, or one named by its full path, spoken to line by line.
class ChildProcess {
public:
    /// What it writes to stderr is added to `errorFile`.
    ChildProcess(const std::string& program, std::vector<std::string> arguments,
                 const std::filesystem::path& errorFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line) const;
    /// None once its output has ended.
    std::optional<std::string> ReadLine();

    void SendSignal(int number) const;

    /// Ends its input and waits for it. Gives the exit status, or 128 plus the signal that ended it.
    int Finish();

private:
    pid_t id = 0;
    int channel = -1;
    std::string unread;
    std::optional<int> status;
};

}  // namespace corvel
