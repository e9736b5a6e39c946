#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// A failure that the error report shows to the user. The text is the
// program's own Japanese message, held as UTF-8; the report adds the ".".
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string &utf8Text) : std::runtime_error(utf8Text) {}
};

} // namespace runtime
