#pragma once
// Numbers as stored text, locale-free and strict: the whole text is the number, in
// the plain decimal form the writers here produce. No leading blanks, no '+', no
// hexadecimal, no not-a-number or infinity.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class NumberRead { Ok, Malformed, OutOfRange };

// An optional '-' and decimal digits; OutOfRange beyond 32 or 64 bits.
NumberRead ReadInt32(std::string_view text, int32_t& out);
NumberRead ReadInt64(std::string_view text, int64_t& out);
// Decimal or exponent form with an optional '-'; OutOfRange when the value does not
// fit a finite float (underflow to zero included), Malformed for NaN and infinity.
NumberRead ReadFiniteFloat(std::string_view text, float& out);
NumberRead ReadFiniteDouble(std::string_view text, double& out);

// The shortest texts that read back to the same value.
std::string Int32Text(int32_t value);
std::string Int64Text(int64_t value);
std::string FloatText(float value);
std::string DoubleText(double value);

}  // namespace platform
