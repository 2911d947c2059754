#pragma once

#include "platform/Files.h"

namespace corvel {

/// While it lives, makes the file operation with the given number fail, counting from 0.
class FailingFiles {
public:
    enum class Mode {
        Once,    ///< The operations after it work again.
        CutOff,  ///< All after it fail too, as if the program had ended there.
    };

    explicit FailingFiles(int operation, Mode mode = Mode::Once) : failing(operation) {
        Files::Intercept([this, mode](FileOperation, const Files::Path& path) {
            const int number = seen++;
            if (number == failing || (number > failing && mode == Mode::CutOff))
                throw FileError("no space left for " + path.string());
        });
    }
    FailingFiles(const FailingFiles&) = delete;
    FailingFiles& operator=(const FailingFiles&) = delete;
    ~FailingFiles() { Files::Intercept(nullptr); }

    /// False when the work had fewer operations than that.
    bool HasFailed() const { return seen > failing; }

private:
    int failing;
    int seen = 0;
};

}  // namespace corvel
