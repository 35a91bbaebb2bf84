#pragma once

#include <array>
#include <cstdint>

namespace qh::sudoku {

inline constexpr int kSquares = 81;

// Squares are numbered box by box, and both the boxes and the squares in a box go row by row.
constexpr int boxOf(int square) {
    return square / 9;
}
constexpr int rowOf(int square) {
    return square / 27 * 3 + square % 9 / 3;
}
constexpr int columnOf(int square) {
    return square / 9 % 3 * 3 + square % 3;
}

/// Bit d stands for the digit d.
using DigitSet = std::uint16_t;

/// Digits that never repeat in a row, a column or a box. An empty square holds 0.
class Grid {
public:
    int operator[](int square) const { return digits_[square]; }

    /// The square must be empty and the digit one of its candidates.
    void place(int square, int digit) {
        digits_[square] = static_cast<std::uint8_t>(digit);
        toggle(square, digit);
    }
    void erase(int square) {
        if (digits_[square] != 0) toggle(square, digits_[square]);
        digits_[square] = 0;
    }

    // Whether no other square of the row, the column or the box of `square` holds `number`.
    bool freeInRow(int number, int square) const { return freeIn(rows_[rowOf(square)], number, square); }
    bool freeInColumn(int number, int square) const {
        return freeIn(columns_[columnOf(square)], number, square);
    }
    bool freeInBox(int number, int square) const { return freeIn(boxes_[boxOf(square)], number, square); }

    /// The digits that an empty square could take.
    DigitSet candidates(int square) const {
        return kAllDigits & ~(rows_[rowOf(square)] | columns_[columnOf(square)] | boxes_[boxOf(square)]);
    }

    /// The number of filled squares.
    int filled() const;
    /// The filled squares of the row, plus those of the column, plus those of the box.
    int filledAround(int square) const;

    bool operator==(const Grid&) const = default;

private:
    static constexpr DigitSet kAllDigits = 0b11'1111'1110;

    bool freeIn(DigitSet taken, int number, int square) const {
        return (taken >> number & 1) == 0 || digits_[square] == number;
    }
    void toggle(int square, int digit) {
        const auto bit = static_cast<DigitSet>(1 << digit);
        rows_[rowOf(square)] ^= bit;
        columns_[columnOf(square)] ^= bit;
        boxes_[boxOf(square)] ^= bit;
    }

    std::array<std::uint8_t, kSquares> digits_{};
    std::array<DigitSet, 9> rows_{};
    std::array<DigitSet, 9> columns_{};
    std::array<DigitSet, 9> boxes_{};
};

}  // namespace qh::sudoku
