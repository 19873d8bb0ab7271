// SPDX-License-Identifier: GPL-3.0-or-later
// The nodes whose arcs a label-correcting search has still to scan, as a bit a node and, above
// those, a bit for each word of them that is not empty. A sweep in increasing node number then
// finds the next marked node with a few instructions however sparse the marks are: a plain bit
// set would cost a word read, and a branch the processor cannot foresee, for every 64 nodes of
// every sweep, which on a long thin tree of 10^4 nodes (a sweep or so per level) is more than
// the search itself.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrane::solver {

// The storage, kept between searches.
struct ChangedNodes {
  std::vector<std::uint64_t> bits;     // bit v % 64 of word v / 64: node v is marked
  std::vector<std::uint64_t> nonZero;  // bit w % 64 of word w / 64: bits[w] is not 0
  bool clear = true;                   // no bit is set (the last search ran to its end)

  void reset(int nodeCount) {
    // Nodes 0 to nodeCount, and a word for the place past the last one.
    const std::size_t words = (static_cast<std::size_t>(nodeCount) + 1) / 64 + 1;
    if (bits.size() != words) {
      bits.assign(words, 0);
      nonZero.assign(words / 64 + 1, 0);
    } else if (!clear) {
      std::fill(bits.begin(), bits.end(), std::uint64_t{0});
      std::fill(nonZero.begin(), nonZero.end(), std::uint64_t{0});
    }
    clear = false;
  }
};

// The marks as a search uses them: raw pointers, which the search keeps in registers. A marked
// node is found at `from` or above with first(from) (`from` at most one past the last node).
class ChangedSweep {
 public:
  static constexpr std::size_t kNone = ~std::size_t{0};

  explicit ChangedSweep(ChangedNodes& nodes)
      : m_bits(nodes.bits.data()), m_nonZero(nodes.nonZero.data()), m_tops(nodes.nonZero.size()) {}

  // Marks node v; false when it was marked already.
  bool mark(std::size_t v) {
    std::uint64_t& word = m_bits[v / 64];
    const std::uint64_t bit = std::uint64_t{1} << (v % 64);
    if (word & bit) return false;
    word |= bit;
    m_nonZero[v / 4096] |= std::uint64_t{1} << (v / 64 % 64);
    return true;
  }
  // Without a branch: whether the word is left empty is as hard to foresee as the marks.
  void unmark(std::size_t v) {
    std::uint64_t& word = m_bits[v / 64];
    word &= ~(std::uint64_t{1} << (v % 64));
    m_nonZero[v / 4096] &= ~(std::uint64_t{word == 0} << (v / 64 % 64));
  }
  // The first marked node at `from` or above, or kNone.
  std::size_t first(std::size_t from) const {
    const std::size_t w = from / 64;
    const std::uint64_t b = m_bits[w] & (~std::uint64_t{0} << (from % 64));
    return b != 0 ? w * 64 + static_cast<std::size_t>(__builtin_ctzll(b)) : firstInWords(w + 1);
  }

 private:
  // The first marked node of word w or a later one.
  std::size_t firstInWords(std::size_t w) const {
    std::size_t top = w / 64;
    if (top >= m_tops) return kNone;
    std::uint64_t t = m_nonZero[top] & (~std::uint64_t{0} << (w % 64));
    while (t == 0) {
      if (++top == m_tops) return kNone;
      t = m_nonZero[top];
    }
    w = top * 64 + static_cast<std::size_t>(__builtin_ctzll(t));
    return w * 64 + static_cast<std::size_t>(__builtin_ctzll(m_bits[w]));
  }

  std::uint64_t* m_bits;
  std::uint64_t* m_nonZero;
  std::size_t m_tops;
};

// The same for a network of fewer than 63 nodes, whose marks are one word held in a register.
class ChangedWord {
 public:
  static constexpr std::size_t kNone = ChangedSweep::kNone;
  static constexpr int kMostNodes = 62;

  bool mark(std::size_t v) {
    const std::uint64_t bit = std::uint64_t{1} << v;
    if (m_bits & bit) return false;
    m_bits |= bit;
    return true;
  }
  void unmark(std::size_t v) { m_bits &= ~(std::uint64_t{1} << v); }
  std::size_t first(std::size_t from) {
    const std::uint64_t b = m_bits & (~std::uint64_t{0} << from);
    return b != 0 ? static_cast<std::size_t>(__builtin_ctzll(b)) : kNone;
  }

 private:
  std::uint64_t m_bits = 0;
};

}  // namespace kestrane::solver
