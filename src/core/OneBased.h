#pragma once
#include <QtGlobal>
#include <array>

namespace calorvue {

// A fixed table indexed from 1, as the program's channels (1..16) and board
// channels (1..8) are numbered. Index 0 does not exist: an out-of-range index
// is a programming error and asserts in debug builds.
template <typename T, int N> class OneBased
{
public:
    static constexpr int size() { return N; }
    T &operator[](int i)
    {
        Q_ASSERT(i >= 1 && i <= N);
        return m_items[static_cast<std::size_t>(i - 1)];
    }
    const T &operator[](int i) const
    {
        Q_ASSERT(i >= 1 && i <= N);
        return m_items[static_cast<std::size_t>(i - 1)];
    }
    void fill(const T &value) { m_items.fill(value); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    bool operator==(const OneBased &) const = default;

private:
    std::array<T, N> m_items{};
};

inline constexpr int kChannelCount = 16;
inline constexpr int kBoardChannels = 8;

template <typename T> using ChannelTable = OneBased<T, kChannelCount>;
template <typename T> using BoardTable = OneBased<T, kBoardChannels>;

// Channel k of board b (b = 1 or 2, k = 1..8) is channel k + 8 * (b - 1).
constexpr int channelOf(int board, int k)
{
    return k + kBoardChannels * (board - 1);
}

} // namespace calorvue
