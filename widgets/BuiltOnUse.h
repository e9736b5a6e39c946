#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace widgets {

// Controls that belong to a window from the start but are built only when
// something first reaches for them. The getter builds them on its first call
// and points to them; the proxies read like the table or pointer they stand for.
template <typename T, std::size_t N> class BuiltOnUse {
public:
    using Table = std::array<T *, N>;

    explicit BuiltOnUse(std::function<const Table *()> get) : get_(std::move(get)) {}

    T *operator[](std::size_t i) const { return get_()->at(i); }
    auto begin() const { return get_()->begin(); }
    auto end() const { return get_()->end(); }
    static constexpr std::size_t size() { return N; }

private:
    std::function<const Table *()> get_;
};

template <typename T> class OneBuiltOnUse {
public:
    explicit OneBuiltOnUse(std::function<T *()> get) : get_(std::move(get)) {}

    T *get() const { return get_(); }
    T *operator->() const { return get(); }
    operator T *() const { return get(); }

private:
    std::function<T *()> get_;
};

} // namespace widgets
