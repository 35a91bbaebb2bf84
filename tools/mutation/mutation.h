#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qh::mutation {

/// Damaged copies of a good input, the same for the same seed: every cut of it short (at most
/// `count` of them, spread over its length), then `count` copies with a few random changes each
/// (bytes flipped, spans dropped or doubled, numbers made negative, huge or not numbers at all,
/// quotes, brackets, separators and bytes that are not text put in).
std::vector<std::string> variants(std::string_view good, unsigned seed, int count = 400);

/// Values that a stored number or text should never be trusted to hold.
const std::vector<std::string>& extremeTexts();
const std::vector<int>& extremeInts();
const std::vector<float>& extremeFloats();

}  // namespace qh::mutation
