/*
 * Computes cell formulas by recursive descent while reading the text, without building a tree.
 * Expression handles sums, Term products, and Factor numbers, brackets, signs, references and
 * function calls. When a reference meets a cell that has a formula itself, CellValue calls
 * Evaluate, which starts a new Parser one depth further down. One Budget is passed through all of
 * them, so the limits cover the whole chain, and a failure anywhere makes the whole evaluation
 * fail. GridShiftFormulaRows is separate: it rewrites row numbers in the formula text without
 * evaluating it.
 */
#include "estimator/grid/grid_formula.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "estimator/grid/grid_sheet.h"

namespace {

// Formulas run at depths 0 to 31. This also ends circular references: a cell that names itself
// fails on reaching depth 32.
constexpr int32_t kMaxDepth = 32;
// Brackets, minus signs and function calls open inside one another, counted
// over every formula one evaluation reaches: the parser recurses on each.
constexpr int32_t kMaxNesting = 256;
// Cells read and formula characters parsed by one evaluation. Formulas are
// computed again wherever they are named, so references to references can
// cost exponentially; past this the formula fails.
constexpr int64_t kMaxWork = 250000;

// Shared by every formula that one evaluation reaches.
struct Budget {
    int32_t nesting = 0;
    int64_t work = 0;
    // Work is never given back, so once the limit is passed every later charge fails too. A total
    // of exactly kMaxWork still passes.
    bool Charge(int64_t amount) {
        work += amount;
        return work <= kMaxWork;
    }
};

bool Evaluate(const GridSheet& sheet, int32_t row, const std::string& formula, int32_t depth,
              Budget& budget, double* value);

struct Reference {
    int32_t column = 0;
    int32_t row = 0;
};

// Reads one formula from left to right, with position_ as the only cursor. A method returning
// false means the formula has failed, except where Function rewinds after trying a range.
class Parser {
public:
    Parser(const GridSheet& sheet, int32_t ownRow, const std::string& text, int32_t depth, Budget& budget)
        : sheet_(sheet), ownRow_(ownRow), text_(text), depth_(depth), budget_(budget) {}

    // The whole text must be used up: "A1 B2" fails because B2 is left over. An empty formula
    // fails, and so does one with a leading "=", which Factor does not accept.
    bool Parse(double* value) {
        if (!Expression(value)) {
            return false;
        }
        SkipSpaces();
        return position_ == text_.size() && std::isfinite(*value);
    }

private:
    void SkipSpaces() {
        while (position_ < text_.size() && text_[position_] == ' ') {
            ++position_;
        }
    }
    bool Peek(char c) {
        SkipSpaces();
        return position_ < text_.size() && text_[position_] == c;
    }
    bool Take(char c) {
        if (Peek(c)) {
            ++position_;
            return true;
        }
        return false;
    }

    // Adds from left to right, so 10-4-3 is 3. Each operand is a complete Term, which makes 2+3*4
    // come out as 14.
    bool Expression(double* value) {
        if (!Term(value)) {
            return false;
        }
        for (;;) {
            if (Take('+')) {
                double rhs;
                if (!Term(&rhs)) return false;
                *value += rhs;
                if (!std::isfinite(*value)) return false;
            } else if (Take('-')) {
                double rhs;
                if (!Term(&rhs)) return false;
                *value -= rhs;
                if (!std::isfinite(*value)) return false;
            } else {
                return true;
            }
        }
    }

    bool Term(double* value) {
        if (!Factor(value)) {
            return false;
        }
        for (;;) {
            if (Take('*')) {
                double rhs;
                if (!Factor(&rhs)) return false;
                *value *= rhs;
                if (!std::isfinite(*value)) return false;
            } else if (Take('/')) {
                double rhs;
                // Dividing by zero fails the formula; an empty cell as divisor counts as 0 and
                // does the same.
                if (!Factor(&rhs) || rhs == 0.0) return false;
                *value /= rhs;
                if (!std::isfinite(*value)) return false;
            } else {
                return true;
            }
        }
    }

    // A reference at the cursor: letters, then digits or "#".
    bool ReadReference(Reference* ref) {
        SkipSpaces();
        size_t p = position_;
        int32_t column = 0;
        while (p < text_.size() && std::isalpha(static_cast<unsigned char>(text_[p]))) {
            // Base 26 with digits 1 to 26: A is 1, Z is 26, AA is 1*26+1 = 27. The limit is tested
            // after each letter, so a long word stops before column can overflow.
            column = column * 26 + (std::toupper(static_cast<unsigned char>(text_[p])) - 'A' + 1);
            if (column > kGridMaxColumns) return false;
            ++p;
        }
        if (p == position_) return false;
        int32_t row = 0;
        if (p < text_.size() && text_[p] == '#') {
            // "#" stands for the row of the formula being parsed, so the same text can serve on
            // many rows.
            row = ownRow_;
            ++p;
        } else {
            const size_t start = p;
            while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) {
                row = row * 10 + (text_[p] - '0');
                if (row > kGridMaxRows) return false;
                ++p;
            }
            if (p == start) return false;
        }
        // The cursor moves only once the reference is complete; on failure no more than leading
        // spaces have been passed.
        position_ = p;
        ref->column = column;
        ref->row = row;
        return true;
    }

    // A cell's value as an operand: an empty or text cell counts as 0 and is
    // noted, so PRODUCT can give 0 for it.
    bool CellValue(const Reference& ref, double* value, bool* missing) {
        *value = 0.0;
        if (!budget_.Charge(1)) return false;
        const GridCell* cell = GridFindCell(sheet_, ref.column, ref.row);
        if (!cell) {
            *missing = true;
            return true;
        }
        if (!cell->formula.empty()) {
            if (ref.row == ownRow_ && depth_ + 1 >= kMaxDepth) return false;
            // The other cell's formula runs with its own row, so "#" inside it means ref.row: if a
            // formula on row 5 names C2 and C2 holds A#*B#, the result is A2*B2.
            return Evaluate(sheet_, ref.row, cell->formula, depth_ + 1, budget_, value);
        }
        if (cell->value == GridValueKind::Number) {
            *value = cell->number;
            return std::isfinite(*value);
        }
        *missing = true;
        return true;
    }

    // The name arrives in capitals from Factor, so sum and SUM are the same. Arguments are ranges
    // or expressions, in any mix, and at least one is needed: SUM() fails.
    bool Function(const std::string& name, double* value) {
        const bool product = name == "PRODUCT";
        if (!product && name != "SUM") return false;
        if (!Take('(')) return false;
        double result = product ? 1.0 : 0.0;
        bool any = false;
        bool missing = false;
        do {
            // A range is tried first. For an argument such as A1*2 the first reference is read but
            // no ":" follows, so the cursor returns to the mark and the argument is read again as
            // an expression.
            const size_t mark = position_;
            Reference first;
            Reference last;
            if (ReadReference(&first) && Take(':') && ReadReference(&last)) {
                // The corners may come in any order: B3:A1 covers the same cells as A1:B3.
                const int32_t c1 = std::min(first.column, last.column);
                const int32_t c2 = std::max(first.column, last.column);
                const int32_t r1 = std::min(first.row, last.row);
                const int32_t r2 = std::max(first.row, last.row);
                // Refuses a huge range before reading a cell. Smaller ones still pay one unit of
                // work per cell, so a range of 300000 cells passes here but runs out of budget in
                // the loop.
                if (int64_t{c2 - c1 + 1} * (r2 - r1 + 1) > 1000000) return false;
                for (int32_t r = r1; r <= r2; ++r) {
                    for (int32_t c = c1; c <= c2; ++c) {
                        double v;
                        if (!CellValue({c, r}, &v, &missing)) return false;
                        result = product ? result * v : result + v;
                        if (!std::isfinite(result)) return false;
                        any = true;
                    }
                }
            } else {
                position_ = mark;
                double v;
                if (!Expression(&v)) return false;
                result = product ? result * v : result + v;
                if (!std::isfinite(result)) return false;
                any = true;
            }
        } while (Take(','));
        if (!Take(')')) return false;
        // PRODUCT over a range holding 2, an empty cell and 5 gives 0, not 10.
        if (!any || (product && missing)) result = 0.0;
        *value = result;
        return true;
    }

    // Counts one level in for as long as it lives.
    class Nested {
    public:
        explicit Nested(Budget& budget) : budget_(budget) { ++budget_.nesting; }
        // Runs on every way out, including failures, so the count matches the levels still open.
        ~Nested() { --budget_.nesting; }
        bool TooDeep() const { return budget_.nesting > kMaxNesting; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Budget& budget_;
    };

    // Reads one operand. The minus sign applies to the next Factor alone, so -2*3 is (-2)*3, and
    // 2*-3 and --5 are accepted.
    bool Factor(double* value) {
        SkipSpaces();
        if (position_ >= text_.size()) return false;
        if (Take('-')) {
            const Nested in(budget_);
            if (in.TooDeep() || !Factor(value)) return false;
            *value = -*value;
            return true;
        }
        if (Take('(')) {
            const Nested in(budget_);
            return !in.TooDeep() && Expression(value) && Take(')');
        }
        const char c = text_[position_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            // strtod finds the end of the number itself, exponent included, so 2e3 is read as 2000
            // and not as 2 followed by a reference.
            char* end = nullptr;
            *value = std::strtod(text_.c_str() + position_, &end);
            position_ = static_cast<size_t>(end - text_.c_str());
            // "1e999" is no number; nor is any step past a double's range.
            return std::isfinite(*value);
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            size_t p = position_;
            std::string name;
            while (p < text_.size() && std::isalpha(static_cast<unsigned char>(text_[p]))) {
                name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(text_[p]))));
                ++p;
            }
            // Only a "(" after the letters, with or without spaces, makes them a function name.
            // Until then position_ stays put, so ReadReference can start again from the first
            // letter.
            size_t q = p;
            while (q < text_.size() && text_[q] == ' ') ++q;
            if (q < text_.size() && text_[q] == '(') {
                position_ = p;
                const Nested in(budget_);
                return !in.TooDeep() && Function(name, value);
            }
            Reference ref;
            if (!ReadReference(&ref)) return false;
            // The flag is dropped here: outside a range an empty cell is simply 0, so A1+5 gives 5
            // when A1 is empty.
            bool missing = false;
            return CellValue(ref, value, &missing);
        }
        return false;
    }

    const GridSheet& sheet_;
    int32_t ownRow_;
    // Held by reference, so the formula string must outlive the parser and stay unchanged while it
    // runs.
    const std::string& text_;
    int32_t depth_;
    Budget& budget_;
    size_t position_ = 0;
};

// Charges the full length of the formula before parsing, each time the formula is reached. On
// failure *value is left at 0, never at a partial result.
bool Evaluate(const GridSheet& sheet, int32_t row, const std::string& formula, int32_t depth,
              Budget& budget, double* value) {
    *value = 0.0;
    if (depth >= kMaxDepth || !budget.Charge(static_cast<int64_t>(formula.size()))) {
        return false;
    }
    double result = 0.0;
    Parser parser(sheet, row, formula, depth, budget);
    if (!parser.Parse(&result)) {
        return false;
    }
    *value = result;
    return true;
}

}  // namespace

// Every call starts with a fresh budget at depth 0; row is what "#" refers to in the formula.
bool GridEvaluateFormula(const GridSheet& sheet, int32_t row, const std::string& formula, double* value) {
    Budget budget;
    return Evaluate(sheet, row, formula, 0, budget, value);
}

// Raises by one each row number that is at or past the given row, as inserting a row there
// requires: with row 5, SUM(A1:A9) becomes SUM(A1:A10) and A3 stays. References with "#" are
// copied as they are.
std::string GridShiftFormulaRows(const std::string& formula, int32_t row) {
    std::string out;
    size_t i = 0;
    while (i < formula.size()) {
        const unsigned char c = static_cast<unsigned char>(formula[i]);
        if (!std::isalpha(c)) {
            out.push_back(formula[i++]);
            continue;
        }
        size_t p = i;
        while (p < formula.size() && std::isalpha(static_cast<unsigned char>(formula[p]))) ++p;
        out.append(formula, i, p - i);
        size_t q = p;
        while (q < formula.size() && std::isdigit(static_cast<unsigned char>(formula[q]))) ++q;
        // Digits count as a row only straight after letters. At most seven are converted, which
        // always fits an int32_t; a longer run is copied unchanged.
        if (q > p && q - p < 8) {
            int32_t value = std::atoi(formula.substr(p, q - p).c_str());
            if (value >= row) ++value;
            out += std::to_string(value);
        } else {
            out.append(formula, p, q - p);
        }
        i = q;
    }
    return out;
}
