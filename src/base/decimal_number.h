#pragma once
// Reading a finite decimal number ("-12.5e3") from the front of a text as std::from_chars reads a
// float in its general format: no leading blank or '+', no hexadecimal; the longest prefix that
// is a number. "inf" and "nan", which from_chars reads, are no numbers here. The web edition's
// C++ library has no floating-point from_chars, so there the same grammar is read with strtof
// (the same correctly rounded value).

namespace base {

// The end of the number read from [first, last) into `value`; null when the text does not
// start with a number or the number is out of a float's range.
const char* readDecimal(const char* first, const char* last, float& value);
// The same without std::from_chars, as the web edition reads; for its tests.
const char* readDecimalWithoutFromChars(const char* first, const char* last, float& value);

} // namespace base
