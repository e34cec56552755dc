#pragma once
// How the program writes and reads the numbers of a tile definition.
//
// Numbers are single precision. They are written rounded to 7 significant
// digits or, when those would read back as another single, to the fewest
// digits (8 or 9) that read back as the same one. Trailing zeros are
// dropped; there is no 0 before the decimal point when the value is below
// one in the field form (".5"); the exponent form ("1.234568E+07",
// "1E-05") is used when the value is 10 000 000 or more after rounding, or
// below 0.0001 without being zero.
#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

// Text of a magnitude (the sign is not written): "0", "0.5", "12.25",
// "1.234568E+07". Every finite value reads back as itself. Values that are
// not finite are written as the largest finite single (infinity) or "0"
// (not a number), so every text reads back.
QString number_text(float magnitude);

// File form: a sign character (' ' or '-'), number_text(|v|), one space.
QByteArray print_form(float value);
// Appends print_form(value) to `out`.
void append_print_form(QByteArray& out, float value);

// The single that `value`'s text rounded to 7 significant digits reads as:
// where a drag leaves an object, to the digits a field shows by default.
float seven_digit_value(float value);

// Text-field form: a sign character (' ' or '-'), number_text(|v|) without
// the 0 before the decimal point (" .5", "-.25"), nothing after.
QString field_form(float value);

// An editor field read as a number: spaces around it are allowed, '.' is the
// decimal point, an optional sign and an optional exponent ("E+07", "e-5").
// Empty text, a lone sign, letters or anything else -> nullopt. Values beyond
// the single range -> nullopt.
std::optional<float> parse_field_number(const QString& text);

// One number as cut out of a file or a field, without spaces around it. The
// grammar is: optional sign, digits with an optional '.' (at least one
// digit), optional exponent 'E' or 'e' with optional sign and digits.
// Magnitudes too small for a single become 0; too large ones are out_of_range.
struct NumberField {
    enum Status { ok, not_a_number, out_of_range };
    Status status = not_a_number;
    float value = 0;
};
NumberField parse_number_field(std::string_view text);
