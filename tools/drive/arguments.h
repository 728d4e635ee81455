// One line of a flow: a command, and arguments that are numbers, bare words or JSON strings.
// Whatever cannot be read is a Failure. Arguments count from 0.
#pragma once

#include "base/eventLoop.h"
#include "base/geometry.h"

#include <span>
#include <string>

namespace pikora::drive {

/// Whether a line is neither blank nor a comment.
bool isCommand(std::string_view line);
/// The text as an argument that reads back the same.
std::string inQuotes(std::string_view text);

class Arguments {
public:
    /// `line` must hold a command.
    explicit Arguments(std::string_view line);

    const std::string& command() const { return words_.front(); }
    std::size_t size() const { return words_.size() - 1; }

    const std::string& text(std::size_t index) const;
    /// The arguments from `index` on, which may be none.
    std::span<const std::string> from(std::size_t index) const;
    /// A whole number, 0 or more.
    int count(std::size_t index) const;
    Duration time(std::size_t index) const;
    Point point(std::size_t index) const;
    /// An N that counts from 1 and may be left out, as an index from 0.
    std::size_t ordinal(std::size_t index) const;

private:
    double number(std::size_t index) const;

    std::vector<std::string> words_;
};

} // namespace pikora::drive
