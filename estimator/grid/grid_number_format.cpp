/*
 * Converts between doubles and cell text in both directions. Both output functions share
 * FixedDecimals for number cells: the plain form is its result as it stands, while the shown form
 * takes that result apart and adds sign, currency and grouping around the already rounded digits.
 * Parsing is a single pass over the text that collects bare digits, checks the grouping as it
 * goes, and applies digit counts and limits only at the end. Nothing is kept between calls;
 * everything that varies comes from the cell type passed in.
 */
#include "estimator/grid/grid_number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

int32_t ClampedDecimals(const GridCellType& type) {
    return type.decimals < 0 ? 0 : (type.decimals > 15 ? 15 : type.decimals);
}

// "-1234.50" for value -1234.5 at 2 decimals; always "." and no grouping.
std::string FixedDecimals(double value, int32_t decimals) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // Large enough for any double: the greatest has 309 whole digits, and sign, point, 15 decimals
    // and the terminator bring that to 327.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string out = buffer;
    // A value that rounds to zero shows no sign.
    if (out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) {
        out.erase(0, 1);
    }
    return out;
}

}  // namespace

std::string GridPlainNumber(double value, const GridCellType& type) {
    if (type.kind != GridCellKind::Number) {
        if (!std::isfinite(value)) {
            return "0";
        }
        char buffer[64];
        // Seventeen significant digits bring back any double exactly, so the loop ends with a
        // faithful text even without the break. Trying 15 first keeps 0.1 as "0.1" rather than
        // "0.10000000000000001".
        for (int precision = 15; precision <= 17; ++precision) {
            std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
            if (std::strtod(buffer, nullptr) == value) {
                break;
            }
        }
        return buffer;
    }
    return FixedDecimals(value, ClampedDecimals(type));
}

std::string GridFormatNumber(double value, const GridCellType& type) {
    if (type.kind != GridCellKind::Number) {
        return GridPlainNumber(value, type);
    }
    const int32_t decimals = ClampedDecimals(type);
    std::string plain = FixedDecimals(value, decimals);
    // The sign comes off before grouping, so that only digits are counted, and goes back on in
    // front of the currency character: "-$1,234.50".
    const bool negative = plain[0] == '-';
    if (negative) {
        plain.erase(0, 1);
    }
    const size_t point = plain.find('.');
    std::string whole = plain.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : plain.substr(point + 1);
    std::string grouped;
    if ((type.style & kGridNumberGrouped) && type.thousands) {
        for (size_t i = 0; i < whole.size(); ++i) {
            // Counts the digits still to come: "1234567" gets a separator before index 1 (6 left)
            // and index 4 (3 left), giving "1,234,567".
            if (i > 0 && (whole.size() - i) % 3 == 0) {
                grouped.push_back(type.thousands);
            }
            grouped.push_back(whole[i]);
        }
    } else {
        grouped = whole;
    }
    std::string out;
    if (negative) {
        out.push_back('-');
    }
    if ((type.style & kGridNumberCurrency) && type.currency) {
        out.push_back(type.currency);
    }
    out += grouped;
    if (decimals > 0) {
        out.push_back(type.decimal ? type.decimal : '.');
        out += fraction;
    }
    return out;
}

// Judges one character without its position, so text made only of accepted characters can still
// fail in GridParseNumber. Edit cells take everything; the other kinds that are not numbers take
// nothing.
bool GridAcceptsCharacter(const GridCellType& type, char c) {
    if (type.kind != GridCellKind::Number) {
        return type.kind == GridCellKind::Edit;
    }
    if (c >= '0' && c <= '9') {
        return true;
    }
    if (c == '-' && type.minimum < 0) {
        return true;
    }
    if (c == ' ') {
        return true;
    }
    return (type.decimals > 0 && c == type.decimal) || (c && c == type.thousands) ||
           (c && c == type.currency);
}

bool GridParseNumber(const std::string& text, const GridCellType& type, double* value) {
    *value = 0.0;
    const char decimalChar = type.kind == GridCellKind::Number && type.decimal ? type.decimal : '.';
    const char thousandsChar = type.kind == GridCellKind::Number ? type.thousands : 0;
    const char currencyChar = type.kind == GridCellKind::Number ? type.currency : 0;
    // Trailing spaces go first because a space may be the thousands character: "1 234 " would
    // otherwise open a new group with no digits in it and be refused.
    const size_t last = text.find_last_not_of(' ');
    const std::string trimmed = last == std::string::npos ? std::string() : text.substr(0, last + 1);
    std::string digits;
    bool negative = false;
    bool seenDigit = false;
    bool seenPoint = false;
    int32_t integerDigits = 0;
    int32_t fractionDigits = 0;
    // Digits since the last thousands separator, and whether one was seen:
    // "1,234" groups, "12,5" and "1,2,3" do not.
    int32_t groupDigits = 0;
    bool grouped = false;
    const auto groupEnds = [&] { return !grouped || groupDigits == 3; };
    for (const char c : trimmed) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            seenDigit = true;
            if (seenPoint) {
                ++fractionDigits;
            } else {
                ++groupDigits;
                // Leading zeros are not counted against the type's digits: "007" counts as one,
                // "0" as none.
                if (integerDigits > 0 || c != '0') {
                    ++integerDigits;
                }
            }
        } else if (c == decimalChar && !seenPoint &&
                   (type.kind != GridCellKind::Number || type.decimals > 0)) {
            if (!groupEnds()) {
                return false;
            }
            seenPoint = true;
            digits.push_back('.');
        } else if (c == '-' && !negative && !seenDigit && !seenPoint) {
            negative = true;
        } else if (c && c == thousandsChar && seenDigit && !seenPoint) {
            // The first group may have one to three digits, each later one exactly three.
            if (groupDigits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3)) {
                return false;
            }
            grouped = true;
            groupDigits = 0;
        } else if ((c == ' ' && (thousandsChar != ' ' || !seenDigit)) ||
                   (c && c == currencyChar && !seenDigit)) {
            continue;
        } else {
            return false;
        }
    }
    // With a decimal point the last group was already checked when the point was met, so it is
    // checked here only for whole numbers.
    if (!seenDigit || (!seenPoint && !groupEnds())) {
        return false;
    }
    if (type.kind == GridCellKind::Number) {
        if (integerDigits > type.integerDigits || fractionDigits > ClampedDecimals(type)) {
            return false;
        }
    }
    double parsed = std::strtod(digits.c_str(), nullptr);
    if (negative) {
        parsed = -parsed;
    }
    // An edit cell has no digit limit, so a very long run of digits can overflow to infinity.
    if (!std::isfinite(parsed)) {
        return false;
    }
    if (type.kind == GridCellKind::Number && (parsed < type.minimum || parsed > type.maximum)) {
        return false;
    }
    *value = parsed;
    return true;
}
