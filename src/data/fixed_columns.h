// Fixed-column fields of the data files: cutting a field out of a line by start and count,
// and the number conversions the files are read with (the atoi/atof rules, made safe).
#pragma once

#include <string>
#include <string_view>

namespace data {

// The `count` characters from `start`. A count that runs past the end of the line is cut at
// the end; a start past the end or a negative count gives an empty text; a negative start
// counts as 0.
std::string Mid(std::string_view line, int start, int count);

// atoi: leading blanks skipped, an optional sign, digits up to the first foreign character;
// no digits give 0. Values beyond int saturate at INT_MIN / INT_MAX instead of overflowing.
int AtoI(std::string_view text);

// atof for plain decimal numbers: leading blanks, an optional sign, digits with an optional
// fraction and an optional exponent, stopping at the first foreign character; no number gives
// 0. Deliberately not accepted, so they read as 0 like any other foreign text: "inf", "nan"
// and hexadecimal ("0x1p3"). The files only ever hold decimal digits, and the result is then
// always finite: values beyond double saturate at +/-DBL_MAX, values too small become 0.
// The decimal point is always '.', whatever locale the process runs in.
double AtoF(std::string_view text);

// The table's single-precision value of a link, without the undefined narrowing of a double
// outside float's range: such values saturate at +/-FLT_MAX.
float ToSingle(double value);

inline int FieldInt(std::string_view line, int start, int count) {
  return AtoI(Mid(line, start, count));
}

inline double FieldDouble(std::string_view line, int start, int count) {
  return AtoF(Mid(line, start, count));
}

// Length of the line as the column arithmetic of the readers uses it (e.g. "from 15, count
// length - 1"); saturates for lines longer than int can count.
int LineLength(std::string_view line);

}  // namespace data
