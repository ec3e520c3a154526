/*
 * Checks how a cell's number turns into text and back under its cell type. Formatting has two
 * outputs: the text shown in the cell, and a plain form without currency sign or grouping whose
 * decimal mark is a dot in every locale. Parsing takes typed text and either yields a number or
 * refuses it. Each table row carries its own cell type, so one loop covers several locales and
 * whole numbers. Limits set on a type are tested last, together with the filter for single typed
 * characters.
 */
#include <gtest/gtest.h>

#include "estimator/grid/grid_number_format.h"
#include "grid_test_types.h"

namespace {

struct FormatCase {
    double value;
    GridCellType type;
    const char* shown;
    const char* plain;
};

TEST(GridNumberFormat, MoneyAndNumbersShowAndWritePlainly)
{
    // MoneyType takes the currency sign, the decimal mark and the thousands separator, in that
    // order. Literals such as "\x80" "1.234,50" are split because the hex escape would otherwise
    // swallow the digit 1 after it.
    const FormatCase cases[] = {
        {1234.5, MoneyType(), "$1,234.50", "1234.50"},
        {-1234567.891, MoneyType(), "-$1,234,567.89", "-1234567.89"},
        {0.0, MoneyType(), "$0.00", "0.00"},
        {-0.001, MoneyType(), "$0.00", "0.00"},  // rounds to zero: no sign
        {999999999999.99, MoneyType(), "$999,999,999,999.99", "999999999999.99"},
        {100.0, MoneyType(), "$100.00", "100.00"},
        {1234.5, MoneyType('\x80', ',', '.'), "\x80" "1.234,50", "1234.50"},  // euro, comma locale
        {1234.5, MoneyType('$', ',', '\xA0'), "$1\xA0" "234,50", "1234.50"},
        {12345.0, WholeNumberType(), "12,345", "12345"},
        {2.9, WholeNumberType(), "3", "3"},
        {0.1, GridCellType{}, "0.1", "0.1"},  // an edit cell's number is exact
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(GridFormatNumber(c.value, c.type), c.shown) << c.value;
        EXPECT_EQ(GridPlainNumber(c.value, c.type), c.plain) << c.value;
    }
}

struct ParseCase {
    const char* typed;
    GridCellType type;
    bool accepted;
    // Ignored for refused rows, which must yield 0.0 whatever stands here.
    double value;
};

TEST(GridNumberFormat, TypedMoneyIsCheckedAgainstItsType)
{
    const ParseCase cases[] = {
        {"12.5", MoneyType(), true, 12.5},
        {"$1,234.56", MoneyType(), true, 1234.56},
        {"-3", MoneyType(), true, -3.0},
        {"  7 ", MoneyType(), true, 7.0},
        {"999999999999.99", MoneyType(), true, 999999999999.99},
        {"1000000000000", MoneyType(), false, 0},  // thirteen integer digits
        {"1.234", MoneyType(), false, 0},          // three decimals
        {"12a", MoneyType(), false, 0},
        {"", MoneyType(), false, 0},
        {"-", MoneyType(), false, 0},
        {"1.2.3", MoneyType(), false, 0},
        {"3-", MoneyType(), false, 0},
        {"1.234,5", MoneyType('\x80', ',', '.'), true, 1234.5},
        {"12.", WholeNumberType(), false, 0},
        {"0000000000000042", MoneyType(), true, 42.0},  // leading zeros are no digits
    };
    for (const ParseCase& c : cases) {
        // Starting at -1 shows that the parser writes the result itself: a refusal must set 0.0,
        // not leave the old value.
        double value = -1;
        EXPECT_EQ(GridParseNumber(c.typed, c.type, &value), c.accepted) << c.typed;
        EXPECT_EQ(value, c.accepted ? c.value : 0.0) << c.typed;
    }
}

// A thousands separator only ever stands between groups of three digits,
// whichever characters the locale gives.
TEST(GridNumberFormat, ThousandsSeparatorsOnlyGroupThreeDigits)
{
    const GridCellType us = MoneyType();
    const GridCellType comma = MoneyType('$', ',', '.');
    const GridCellType spaced = MoneyType('$', ',', ' ');
    // The first group may have one to three digits and each later one exactly three, so "12,345"
    // is 12345 while "12,5" and "1234,567" are refused. The type decides the meaning: "12.345" is
    // 12345 where the dot separates thousands. In "  12 345 " the outer spaces are dropped and the
    // inner one groups.
    const ParseCase cases[] = {
        {"1,234.50", us, true, 1234.5},
        {"12,345", us, true, 12345.0},
        {"-$1,234,567.89", us, true, -1234567.89},
        {"0,123", us, true, 123.0},
        {"12,5", us, false, 0},
        {"1,2,3", us, false, 0},
        {"1,5", us, false, 0},
        {"1234,567", us, false, 0},
        {"1,2345", us, false, 0},
        {"1,23", us, false, 0},
        {"1,234,56", us, false, 0},
        {",123", us, false, 0},
        {"123,", us, false, 0},
        {"1,,234", us, false, 0},
        {"1,.50", us, false, 0},
        {"1.234,5", us, false, 0},  // the separator after the decimal point
        {"12,345", WholeNumberType(), true, 12345.0},
        {"12,34", WholeNumberType(), false, 0},
        {"1.234,50", comma, true, 1234.5},
        {"12.345", comma, true, 12345.0},
        {"12.5", comma, false, 0},
        {"1.2.3", comma, false, 0},
        {"12,5", comma, true, 12.5},
        {"1 234,50", spaced, true, 1234.5},
        {"  12 345 ", spaced, true, 12345.0},
        {"12 5", spaced, false, 0},
        {"1 2 3", spaced, false, 0},
    };
    for (const ParseCase& c : cases) {
        double value = -1;
        EXPECT_EQ(GridParseNumber(c.typed, c.type, &value), c.accepted) << c.typed;
        EXPECT_EQ(value, c.accepted ? c.value : 0.0) << c.typed;
    }
}

TEST(GridNumberFormat, LimitsBelowTheDigitsRefuse)
{
    GridCellType type = MoneyType();
    type.minimum = 0;
    // The maximum itself is allowed: 100 passes and 100.01 does not, although its digits alone
    // would be accepted.
    type.maximum = 100;
    double value;
    EXPECT_TRUE(GridParseNumber("100", type, &value));
    EXPECT_FALSE(GridParseNumber("100.01", type, &value));
    EXPECT_FALSE(GridParseNumber("-1", type, &value));
    // With a minimum of 0 no negative number can be valid, so the minus sign is already refused as
    // a character.
    EXPECT_FALSE(GridAcceptsCharacter(type, '-'));
    EXPECT_TRUE(GridAcceptsCharacter(type, '7'));
    EXPECT_FALSE(GridAcceptsCharacter(type, 'x'));
    GridCellType text;
    text.kind = GridCellKind::StaticText;
    EXPECT_FALSE(GridAcceptsCharacter(text, 'a'));
}

}  // namespace
