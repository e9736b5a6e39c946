#pragma once

#include <utility>

namespace runtime {

// Shows the standard error report for the exception being handled.
void reportCurrentException() noexcept;

// Runs an event handler; a failure shows the error report and the program
// goes on with whatever the handler had already changed.
template <typename Handler> void guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportCurrentException();
    }
}

// Wraps a handler for connect(): guard([this] { Button1Click(Button6); }).
template <typename Handler> auto guard(Handler handler)
{
    return [handler = std::move(handler)](auto &&...) { guarded(handler); };
}

} // namespace runtime
