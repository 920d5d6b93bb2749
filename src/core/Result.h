#pragma once
#include <cassert>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace calorvue {

// What a reader (or writer) of the program's files gives back: the value it
// read, or the reason it could not, for the caller to show in the way its
// program shows things (the window's message box, a command's standard
// error). A result nobody looks at is a reason lost, hence [[nodiscard]].
template <typename T, typename E> class [[nodiscard]] Result
{
    static_assert(!std::is_same_v<T, E>, "a value and a reason of one type could not be told apart");

public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const &
    {
        assert(ok());
        return std::get<0>(m_state);
    }
    T &value() &
    {
        assert(ok());
        return std::get<0>(m_state);
    }
    T &&value() &&
    {
        assert(ok());
        return std::get<0>(std::move(m_state));
    }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    const E &error() const
    {
        assert(!ok());
        return std::get<1>(m_state);
    }

private:
    std::variant<T, E> m_state;
};

// Success with nothing to give back, or the reason of the failure.
template <typename E> class [[nodiscard]] Result<void, E>
{
public:
    Result() = default;
    Result(E error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }

    const E &error() const
    {
        assert(!ok());
        return *m_error;
    }

private:
    std::optional<E> m_error;
};

} // namespace calorvue
