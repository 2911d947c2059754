#pragma once

#include <string>
#include <string_view>

namespace corvel::drive {

/// What is left of a command's line, read from left to right. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    /// Whether there are several words left, and all of them numbers.
    bool AreNumbers() const;

    /// `what` names the argument in the error.
    std::string Word(std::string_view what);
    double Number(std::string_view what, double min, double max);
    /// To the end of the line, spaces and all.
    std::string Rest(std::string_view what);
    /// Throws if anything is left.
    void End() const;

private:
    void Expect(std::string_view what) const;

    std::string rest;
};

}  // namespace corvel::drive
