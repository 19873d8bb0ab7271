// Link values as the data files write them: read with atof semantics, and also as an exact count of
// thousandths when the text has at most three decimals, so sums of such values are exact; written as
// "%.3f" for sums and "%.6g" for products.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane::solver {

struct DecimalValue {
    double value = 0.0;                 // what atof gives
    std::optional<std::int64_t> milli;  // value × 1000 exactly, when the text allows it
};

// atof semantics: leading blanks skipped, the longest number prefix read, no number gives 0.
DecimalValue parseDecimal(std::string_view text);

// "%.3f" of milli / 1000, exactly.
void appendMilli(std::string& out, std::int64_t milli);
// "%.3f" and "%.6g" of a double.
void appendFixed3(std::string& out, double value);
void appendGeneral6(std::string& out, double value);
// "%.6g" of a positive value known as 10^log10Value, for values beyond the range of a double.
void appendGeneral6FromLog10(std::string& out, long double log10Value);

}  // namespace kestrane::solver
