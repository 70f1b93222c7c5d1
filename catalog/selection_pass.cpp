#include "catalog/selection_pass.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

// A tournament tree over positions. A leaf holds its position's rank in the high half and the
// position in the low half, so the smallest value of a span is its leftmost lowest rank, as
// the plain pass, which replaces its best only on a strictly lower rank, would choose.
class Tournament {
  public:
    Tournament(const std::vector<int>& order, const std::vector<int>& rankOf) {
        while (leaves_ < order.size())
            leaves_ *= 2;
        nodes_.assign(2 * leaves_, kPlaced);
        for (std::size_t p = 0; p < order.size(); ++p)
            nodes_[leaves_ + p] = Leaf(rankOf[static_cast<std::size_t>(order[p])], p);
        for (std::size_t node = leaves_ - 1; node >= 1; --node)
            nodes_[node] = std::min(nodes_[2 * node], nodes_[2 * node + 1]);
    }

    std::size_t Winner() const { return static_cast<std::uint32_t>(nodes_[1]); }

    // The position is placed and takes no further part.
    void Drop(std::size_t position) { Set(position, kPlaced); }

    // The position holds a record of this rank now.
    void Rerank(std::size_t position, int key) { Set(position, Leaf(key, position)); }

  private:
    static constexpr std::uint64_t kPlaced = UINT64_MAX;

    static std::uint64_t Leaf(int key, std::size_t position) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(key)) << 32 | position;
    }

    void Set(std::size_t position, std::uint64_t leaf) {
        std::size_t node = leaves_ + position;
        nodes_[node] = leaf;
        for (node /= 2; node >= 1; node /= 2)
            nodes_[node] = std::min(nodes_[2 * node], nodes_[2 * node + 1]);
    }

    std::size_t leaves_ = 1;
    std::vector<std::uint64_t> nodes_;
};

} // namespace

void ReplaySelectionPass(std::vector<int>& order, const std::vector<int>& rankOf) {
    Tournament tournament(order, rankOf);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t best = tournament.Winner();
        tournament.Drop(i);
        if (best != i) {
            std::swap(order[i], order[best]);
            tournament.Rerank(best, rankOf[static_cast<std::size_t>(order[best])]);
        }
    }
}
