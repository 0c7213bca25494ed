/*
 * Checks the lesson's content itself: each task's row layout and the option it names as right, the
 * truth tables in the points, the Post class tables, terms and typography, text lengths, the
 * timings of the lesson plans, and the stored pictures. Every test reads one Lesson that lesson()
 * loads on first use. For chosen tasks, the helpers parse the statement and the options with
 * material::Formula and pack each function into a 32-bit truth table. They work out over 0 and 1
 * which option holds and compare that with the option the task's answer line names. The
 * parameterised TaskOptions suite picks the kind of check for each task.
 */
#include "content/lesson.h"
#include "content/numbers.h"
#include "formula.h"
#include "platform/cp1251.h"
#include "support/case_name.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace content;

namespace {

// A function-local static: loaded on the first call, then shared read-only by every test in this
// file.
const Lesson &lesson()
{
    static const Lesson loaded = loadLesson();
    return loaded;
}

// Number of tasks the lesson numbers: the entries of the task index after its count.
int taskCount() { return lesson().Uslowie_L[0].count() - 1; }

// Joins the rows of every Uslowie_L list from 1 on, including the empty slots after the last task,
// so text checks also cover those slots.
QStringList allTaskRows()
{
    QStringList rows;
    for (int t = 1; t < static_cast<int>(lesson().Uslowie_L.size()); ++t)
        rows += lesson().Uslowie_L[t].entries();
    return rows;
}

// The answer line must be the whole row: seven spaces, the fixed words, a number and a semicolon.
// Group 1 is the option number, and partsOf reads the right option from it.
const QRegularExpression &answerLine()
{
    static const QRegularExpression line(QStringLiteral("^       Верният отговор е:= (\\d+);$"));
    return line;
}

}  // namespace

TEST(Material, EveryTaskFollowsTheRowLayoutAndNamesItsRightOption)
{
    // The index's entry count minus one must give 33 tasks; the loops below rely on that number.
    ASSERT_EQ(taskCount(), 33);
    std::map<int, int> rightOptions;
    for (int t = 1; t <= taskCount(); ++t) {
        const RegisterList &rows = lesson().Uslowie_L[t];
        SCOPED_TRACE("task " + std::to_string(t));
        // Redowe_L[1] gives the task's first statement row and Redowe_L[2] its solution row. For
        // task 1 these are 2 and 11, the rows TaskOneHasTheGivenTexts checks.
        const int first = static_cast<int>(ReadNumber(lesson().Redowe_L[1].at(t)));
        const int solution = static_cast<int>(ReadNumber(lesson().Redowe_L[2].at(t)));
        ASSERT_EQ(first, 2);
        // Leaves room for the question and the three options before the solution row.
        ASSERT_GT(solution, first + 3);
        // The task needs at least solution + 2 rows: the answer line and at least one row of
        // worked solution.
        ASSERT_GT(rows.count(), solution + 1) << "a right-answer line and at least one row of solution";
        EXPECT_FALSE(rows.at(0).trimmed().isEmpty()) << "hint";
        EXPECT_TRUE(rows.at(1).isEmpty()) << "row 1 is for scrambled lessons";
        EXPECT_FALSE(rows.at(first).trimmed().isEmpty()) << "question";

        // Options 1, 2 and 3 follow the question on consecutive rows; empty rows pad to the solution.
        int option1 = -1;
        // The last row before the solution that starts with "1. " is taken, so a question row that
        // also begins "1. " does not count as option 1.
        for (int r = first + 1; r < solution; ++r) {
            if (rows.at(r).startsWith(QStringLiteral("1. ")))
                option1 = r;
        }
        ASSERT_GT(option1, first);
        // Option 3 must lie before the solution row.
        ASSERT_LE(option1 + 2, solution - 1);
        EXPECT_TRUE(rows.at(option1 + 1).startsWith(QStringLiteral("2. ")));
        EXPECT_TRUE(rows.at(option1 + 2).startsWith(QStringLiteral("3. ")));
        for (int r = option1 + 3; r < solution; ++r)
            EXPECT_TRUE(rows.at(r).isEmpty()) << "row " << r;

        // The solution opens with the one right-answer line, and it names one of the three options.
        const QRegularExpressionMatch answer = answerLine().match(rows.at(solution));
        ASSERT_TRUE(answer.hasMatch()) << rows.at(solution).toStdString();
        const int option = answer.captured(1).toInt();
        EXPECT_TRUE(option >= 1 && option <= 3) << option;
        // Counts the right options across tasks; the loop after this one requires each of 1, 2 and
        // 3 to be right within one of 33 / 3 = 11 times.
        ++rightOptions[option];
        // Searches every row of the task, so a second copy of the answer words in the hint, the
        // statement or the solution also fails.
        int answerLines = 0;
        for (const QString &row : rows.entries())
            answerLines += row.contains(QStringLiteral("Верният отговор")) ? 1 : 0;
        EXPECT_EQ(answerLines, 1);
        QString worked;
        // The rows after the answer line are trimmed and joined, and together they must hold more
        // than 80 characters.
        for (int r = solution + 1; r < rows.count(); ++r)
            worked += rows.at(r).trimmed();
        EXPECT_GT(worked.size(), 80) << "a worked solution, not a bare answer";
    }
    // A pupil who guesses the same number every time gains nothing: each number is right about as often.
    for (int option = 1; option <= 3; ++option)
        EXPECT_NEAR(rightOptions[option], taskCount() / 3.0, 1.0) << "option " << option;
}

TEST(Material, EveryOfferedTaskHasText)
{
    const RegisterList &index = lesson().Uslowie_L[0];
    // Each index entry is trimmed before toInt, because some carry a trailing space ("01 "). It
    // must then name an existing, non-empty Uslowie_L list.
    for (int i = 1; i < index.count(); ++i) {
        const int t = index.at(i).trimmed().toInt();
        ASSERT_GE(t, 1) << index.at(i).toStdString();
        ASSERT_LT(t, static_cast<int>(lesson().Uslowie_L.size()));
        EXPECT_GT(lesson().Uslowie_L[t].count(), 0) << "task " << t;
    }
}

TEST(Material, TaskOneHasTheGivenTextsAndASolutionNamingARealOption)
{
    const RegisterList &rows = lesson().Uslowie_L[1];
    ASSERT_EQ(rows.count(), 21);
    EXPECT_EQ(rows.at(0),
              QStringLiteral("Разпишете на отделен лист последователността от булеви функции с 2 променливи."));
    EXPECT_EQ(rows.at(2), QStringLiteral("За коя функция f(1, 1) = 0?"));
    EXPECT_EQ(rows.at(11), QStringLiteral("       Верният отговор е:= 1;"));
    // The options may lie anywhere in rows 3 to 10, and the number taken from row 11 must begin
    // one of them as "N. ".
    const QRegularExpression answer(QStringLiteral("Верният отговор е:= (\\d+);"));
    const int option = answer.match(rows.at(11)).captured(1).toInt();
    bool found = false;
    for (int r = 3; r <= 10; ++r)
        found = found || rows.at(r).startsWith(QString::number(option) + QStringLiteral(". "));
    EXPECT_TRUE(found) << "the solution names option " << option;
}

// Every table of values in the points: its leading columns, each headed by one variable, list
// the sets in ascending order, and every later column headed by a formula (or by
// "name = formula", a name the columns after it may use) holds that formula's values.
TEST(Material, EveryTableInThePointsHoldsItsFormulas)
{
    // A variable is a single lowercase Latin letter; only such a letter can head an input column.
    static const QRegularExpression variable(QStringLiteral("^[a-z]$"));
    QStringList checked;
    // Scans points 1 to 3 line by line. Each line is tried as a header, and the rows after it
    // count as its table for as long as they have the same number of tab cells and every cell is 0
    // or 1.
    for (int j = 1; j <= 3; ++j) {
        const QStringList lines = lesson().Podtochki.at(j).split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QStringList header = lines.at(i).split(QLatin1Char('\t'));
            std::vector<QStringList> rows;
            for (qsizetype r = i + 1; r < lines.size(); ++r) {
                const QStringList cells = lines.at(r).split(QLatin1Char('\t'));
                if (cells.size() != header.size() || !std::all_of(cells.begin(), cells.end(), [](const QString &c) {
                        return c == QStringLiteral("0") || c == QStringLiteral("1");
                    }))
                    break;
                rows.push_back(cells);
            }
            // Lines that are not tables are passed over: the header needs at least two columns,
            // there must be at least two rows, and the first column must be headed by a variable.
            if (header.size() < 2 || rows.size() < 2 || !variable.match(header.at(0)).hasMatch())
                continue;
            SCOPED_TRACE("point " + std::to_string(j) + ": " + lines.at(i).toStdString());
            // A table of n variables has 2^n rows; its first n columns are the variables.
            QStringList inputs;
            // Takes the smallest n with 2^n at least the row count, with its inputs from the
            // header's leftmost columns. With 8 rows, n grows through 1, 2 and 4 (all below 8) and
            // stops at 3.
            while (inputs.size() < header.size() && (std::size_t{1} << inputs.size()) < rows.size())
                inputs.append(header.at(inputs.size()));
            // The row count must be an exact power of two; 6 rows would give n = 3 and fail here.
            ASSERT_EQ(rows.size(), std::size_t{1} << inputs.size()) << "every set once";
            for (const QString &input : inputs)
                ASSERT_TRUE(variable.match(input).hasMatch()) << input.toStdString();
            std::vector<std::map<QString, bool>> values;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                // material::setOf gives the input values of row r, so the table's input cells must
                // list the sets in the order setOf assigns them.
                values.push_back(material::setOf(inputs, static_cast<unsigned>(r)));
                for (qsizetype c = 0; c < inputs.size(); ++c)
                    EXPECT_EQ(rows[r].at(c) == QStringLiteral("1"), values[r].at(inputs.at(c))) << "row " << r;
            }
            for (qsizetype c = inputs.size(); c < header.size(); ++c) {
                // "S = a ⊕ b" splits into the name S and the formula "a ⊕ b". A match at index 0
                // is not accepted, so a header that starts with " = " is parsed whole.
                const qsizetype named = header.at(c).indexOf(QStringLiteral(" = "));
                const QString name = named > 0 ? header.at(c).left(named) : QString();
                const auto formula = material::Formula::parse(named > 0 ? header.at(c).mid(named + 3) : header.at(c));
                if (!formula)
                    continue;  // a column named by a letter or word, such as f or Л
                const QStringList used = formula->variables();
                // A formula that uses a name not yet known in row 0 (neither an input nor an
                // earlier named column) is skipped, not failed.
                if (!std::all_of(used.begin(), used.end(), [&](const QString &v) { return values[0].count(v) > 0; }))
                    continue;
                for (std::size_t r = 0; r < rows.size(); ++r) {
                    const bool given = rows[r].at(c) == QStringLiteral("1");
                    EXPECT_EQ(given, formula->value(values[r])) << header.at(c).toStdString() << ", row " << r;
                    // The cell as the table shows it is stored under the name, so later columns
                    // are checked against what the table shows.
                    if (!name.isEmpty())
                        values[r][name] = given;
                }
                // Only columns that were checked are recorded, so the list below proves the named
                // columns were found, parsed and compared.
                checked.append(header.at(c));
            }
        }
    }
    // Among them the tables that prove 2.7 and the adders of 3.8.
    for (const char *column : {"¬(¬x ∧ ¬y)", "¬(¬x ∨ ¬y)", "S = a ⊕ b", "C = a ∧ b", "S = a ⊕ b ⊕ c",
                               "C = (a ∧ b) ∨ (c ∧ (a ⊕ b))", "f = b ↑ c"})
        EXPECT_TRUE(checked.contains(QString::fromUtf8(column))) << column;
}

namespace {

// A task's statement rows, its three options without their numbers, and the option it names right.
struct TaskParts {
    // Rows from row 2 up to the first option.
    QStringList statement;
    // Option texts with their leading "N. " removed.
    QStringList options;
    // Stays 0 when the answer line does not match, and 0 names no option.
    int right = 0;
};

TaskParts partsOf(int t)
{
    const RegisterList &rows = lesson().Uslowie_L[t];
    const int solution = static_cast<int>(ReadNumber(lesson().Redowe_L[2].at(t)));
    TaskParts parts;
    for (int r = 2; r < solution; ++r) {
        const QString row = rows.at(r);
        // An option row is a digit, ". " and at least one more character. Rows that are not
        // options are kept only before the first option, which drops the empty padding rows after
        // option 3.
        if (row.size() > 3 && row.at(0).isDigit() && row.mid(1, 2) == QStringLiteral(". "))
            parts.options.append(row.mid(3));
        else if (parts.options.isEmpty())
            parts.statement.append(row);
    }
    parts.right = answerLine().match(rows.at(solution)).captured(1).toInt();
    return parts;
}

// A function of its own variables, as a task's statement defines it: "h(x, y, z) = formula".
struct Function {
    // The function's own variables, in the order its definition lists them.
    QStringList vars;
    // Bit s holds the function's value on set s. The helpers here treat the first variable as the
    // highest bit of s, so for the variables x, y the value 0b1000 is x И y.
    std::uint32_t table = 0;
    bool at(unsigned set) const { return (table >> set & 1u) != 0; }
};

// Every "name(args) = formula" of the statement, the definitions of a row parted by ";".
std::map<QString, Function> definitionsIn(const QStringList &statement)
{
    // A definition ends its row, or its sentence when the question follows in the same row.
    static const QRegularExpression definition(
        QStringLiteral("^\\s*([a-z])\\(([a-z, ]+)\\) = (.+?)(?:\\.\\s.*|\\.?\\s*)$"));
    std::map<QString, Function> functions;
    for (const QString &row : statement) {
        // A row can hold several definitions separated by ";", and each one is matched on its own.
        for (const QString &part : row.split(QLatin1Char(';'))) {
            const QRegularExpressionMatch m = definition.match(part);
            if (!m.hasMatch())
                continue;
            const auto formula = material::Formula::parse(m.captured(3));
            // A row shaped like a definition whose formula does not parse fails the test and is
            // left out of the map.
            EXPECT_TRUE(formula) << part.toStdString();
            if (!formula)
                continue;
            const QStringList vars = m.captured(2).split(QStringLiteral(", "));
            // A later definition of the same name replaces the earlier one.
            functions[m.captured(1)] = {vars, formula->table(vars)};
        }
    }
    return functions;
}

// The functions a system "{f, g}" names.
std::vector<Function> systemOf(const QString &text, const std::map<QString, Function> &functions)
{
    // Reads only the first "{…}" group in the text. With no braces the capture is empty,
    // SkipEmptyParts drops it, and the system comes back empty.
    static const QRegularExpression braces(QStringLiteral("\\{([a-z](?:, [a-z])*)\\}"));
    std::vector<Function> system;
    for (const QString &name : braces.match(text).captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        EXPECT_TRUE(functions.count(name)) << "no definition of " << name.toStdString();
        if (functions.count(name))
            system.push_back(functions.at(name));
    }
    return system;
}

// Post's classes by their definitions, on the sets of a function's own variables.
bool inClass(const QString &name, const Function &f)
{
    const unsigned n = static_cast<unsigned>(f.vars.size());
    // A mask of every variable; for 3 variables it is 7, the set 111.
    const unsigned all = (1u << n) - 1;
    // T0 holds when f is 0 on the all-zero set, and T1 when f is 1 on the all-ones set.
    if (name == QStringLiteral("T0"))
        return !f.at(0);
    if (name == QStringLiteral("T1"))
        return f.at(all);
    bool holds = true;
    for (unsigned v = 0; v <= all; ++v) {
        // For self-duality, all & ~v is the set opposite to v, and f must differ on every such
        // pair.
        if (name == QStringLiteral("S"))
            holds = holds && f.at(all & ~v) != f.at(v);
        for (unsigned w = 0; w <= all && name == QStringLiteral("M"); ++w)
            holds = holds && ((v & ~w) != 0 || !f.at(v) || f.at(w));  // v below w: f(v) <= f(w)
    }
    if (name == QStringLiteral("L")) {
        // Zhegalkin coefficients by the Moebius transform: none on a product of two variables or more.
        std::uint32_t coefficients = f.table;
        // An in-place Möbius transform over XOR. For x И y (0b1000) no bit changes, so the
        // coefficient stays on the set 11 and the function is not linear. For x ИЛИ y (0b1110) the
        // coefficients become 0b1110, that is x ⊕ y ⊕ xy, which is not linear either.
        for (unsigned k = 0; k < n; ++k)
            for (unsigned v = 0; v <= all; ++v)
                if ((v >> k & 1u) != 0 && (coefficients >> (v & ~(1u << k)) & 1u) != 0)
                    coefficients ^= 1u << v;
        for (unsigned v = 0; v <= all; ++v)
            holds = holds && (std::popcount(v) < 2 || (coefficients >> v & 1u) == 0);
    }
    return holds;
}

// Whether the system builds every function of two variables, found by building, not by Post's theorem.
bool buildsEverything(const std::vector<Function> &system)
{
    // Starts from the projections x (0b1100) and y (0b1010), with set 00 as bit 0 up to set 11 as
    // bit 3. The closure applies each system function to every tuple of known functions until a
    // round adds nothing. All 16 two-variable tables must be reached.
    std::set<std::uint32_t> built{0b1100, 0b1010};  // x and y over the sets 00, 01, 10, 11
    for (bool grew = true; grew;) {
        grew = false;
        // A snapshot of the round's start, so the pick indices stay valid while built grows during
        // the round.
        const std::vector<std::uint32_t> known(built.begin(), built.end());
        for (const Function &g : system) {
            const std::size_t k = static_cast<std::size_t>(g.vars.size());
            // pick is an odometer over the known functions, one digit per argument. With k = 2 and
            // two known functions it visits (0,0), (1,0), (0,1), (1,1) and then ends when every
            // digit wraps.
            std::vector<std::size_t> pick(k, 0);
            for (bool more = true; more;) {
                std::uint32_t result = 0;
                for (unsigned set = 0; set < 4; ++set) {
                    unsigned arguments = 0;
                    for (std::size_t a = 0; a < k; ++a)
                        arguments = arguments << 1 | (known[pick[a]] >> set & 1u);
                    result |= (g.at(arguments) ? 1u : 0u) << set;
                }
                // The insert comes before || so it is never skipped once grew is already true.
                grew = built.insert(result).second || grew;
                more = false;
                for (std::size_t a = 0; a < k && !more; ++a) {
                    more = ++pick[a] < known.size();
                    if (!more)
                        pick[a] = 0;
                }
            }
        }
    }
    return built.size() == 16;
}

// How a TaskOptions case decides which option is right: equality with a target, Post class
// membership, completeness, the dual function, or circuit outputs.
enum class Check { Equals, InClass, Complete, Dual, Outputs };

struct OptionCase {
    const char *name;
    int task;
    Check check;
    // For Equals: the formula every option is compared with; "table" for the function the
    // statement gives by its sets; where the statement names the function only in words or
    // in a picture, the formula is the test's own and shownInStatement is false.
    // For Dual: the function whose dual f*(x, ...) = НЕ f(НЕ x, ...) the right option is.
    // For Outputs: "a = 1, b = 1; S = a + b; C = a И b", the inputs and the outputs' formulas.
    const char *target = "";
    bool shownInStatement = true;
};

// Lets gtest print a case by its name, not as raw bytes.
void PrintTo(const OptionCase &c, std::ostream *os) { *os << c.name; }

class TaskOptions : public ::testing::TestWithParam<OptionCase> {};

// The function a statement gives by its sets: "f(x, y, z) е 1 само в наборите 001, 100 и 101".
std::optional<Function> tableIn(const QStringList &statement)
{
    // Group 1 is the variables, group 2 the value, and group 3 the listed sets, each read in base
    // 2. For "f(x, y, z) е 1 само в наборите 001, 100 и 101" this sets bits 1, 4 and 5, giving
    // 0b110010.
    static const QRegularExpression sets(
        QStringLiteral("f\\(([a-z](?:, [a-z])*)\\) е ([01]) само в наборите ([01]+(?:, [01]+)*(?: и [01]+)?)"));
    const QRegularExpressionMatch m = sets.match(statement.join(QLatin1Char(' ')));
    if (!m.hasMatch())
        return std::nullopt;
    Function f{m.captured(1).split(QStringLiteral(", ")), 0};
    const bool value = m.captured(2) == QStringLiteral("1");
    const unsigned all = (1u << f.vars.size()) - 1;
    static const QRegularExpression separator(QStringLiteral(", | и "));
    std::uint32_t listed = 0;
    for (const QString &set : m.captured(3).split(separator)) {
        EXPECT_EQ(set.size(), f.vars.size()) << set.toStdString();
        listed |= 1u << set.toUInt(nullptr, 2);
    }
    // When the listed sets are the zeros, the table is the complement within the 2^n valid bits;
    // for 3 variables that is the low 8 bits.
    f.table = value ? listed : ~listed & ((1u << (all + 1)) - 1);
    return f;
}

// "S = 0, C = 1": the value each named output has in an option.
std::map<QString, bool> outputsIn(const QString &option)
{
    // Captures each single capital letter followed by " = 0" or " = 1", so "S = 0, C = 1" gives S
    // false and C true.
    static const QRegularExpression output(QStringLiteral("([A-Z]) = ([01])"));
    std::map<QString, bool> values;
    for (auto it = output.globalMatch(option); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        values[m.captured(1)] = m.captured(2) == QStringLiteral("1");
    }
    return values;
}

}  // namespace

// A task's right option is right, and the other two are wrong, worked out over 0 and 1.
TEST_P(TaskOptions, OnlyTheNamedOptionIsTrue)
{
    const OptionCase &c = GetParam();
    const TaskParts parts = partsOf(c.task);
    ASSERT_EQ(parts.options.size(), 3);
    const QString statement = parts.statement.join(QLatin1Char(' '));
    switch (c.check) {
    case Check::Equals: {
        std::optional<Function> target;
        // "table" takes the target from the sets the statement lists; any other target is parsed
        // as a formula, and its table is filled once the variables are known.
        if (QString::fromUtf8(c.target) == QStringLiteral("table")) {
            target = tableIn(parts.statement);
        } else {
            // Cases marked false name a target the statement gives only in words or in a picture,
            // so no text match is required.
            if (c.shownInStatement) {
                EXPECT_TRUE(statement.contains(QString::fromUtf8(c.target))) << "the statement asks about " << c.target;
            }
            const auto formula = material::Formula::parse(QString::fromUtf8(c.target));
            ASSERT_TRUE(formula);
            target = Function{formula->variables(), 0};
        }
        ASSERT_TRUE(target);
        QStringList vars = target->vars;
        std::vector<material::Formula> options;
        for (const QString &option : parts.options) {
            const auto formula = material::Formula::parse(option);
            ASSERT_TRUE(formula) << option.toStdString();
            options.push_back(*formula);
            vars += formula->variables();
        }
        vars.removeDuplicates();
        vars.sort();
        // The sorted union of the target's and the options' variables must equal the target's own
        // list. No option may bring a new variable, and the target's list must already be sorted.
        ASSERT_EQ(vars, target->vars) << "the options use the target's variables";
        if (QString::fromUtf8(c.target) != QStringLiteral("table"))
            target->table = material::Formula::parse(QString::fromUtf8(c.target))->table(vars);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(options[i].table(vars) == target->table, i + 1 == parts.right) << "option " << i + 1;
        break;
    }
    case Check::InClass: {
        // The system is the "{f, g}" of the statement with functions from its definitions. The
        // named option must be the one class that holds every function of the system.
        const std::vector<Function> system = systemOf(statement, definitionsIn(parts.statement));
        ASSERT_GE(system.size(), 2u);
        EXPECT_FALSE(buildsEverything(system)) << "the statement calls the system incomplete";
        for (int i = 0; i < 3; ++i) {
            // An option starts with its class name, followed by " – " and its explanation.
            const QString name = parts.options[i].section(QStringLiteral(" – "), 0, 0);
            ASSERT_TRUE(QStringList({QStringLiteral("T0"), QStringLiteral("T1"), QStringLiteral("S"),
                                     QStringLiteral("M"), QStringLiteral("L")})
                            .contains(name))
                << name.toStdString();
            const bool all =
                std::all_of(system.begin(), system.end(), [&](const Function &f) { return inClass(name, f); });
            EXPECT_EQ(all, i + 1 == parts.right) << "class " << name.toStdString();
        }
        break;
    }
    case Check::Complete: {
        const std::map<QString, Function> functions = definitionsIn(parts.statement);
        for (int i = 0; i < 3; ++i) {
            // Each option names a system of functions the statement defines; only the named option
            // may build every two-variable function.
            const std::vector<Function> system = systemOf(parts.options[i], functions);
            ASSERT_FALSE(system.empty()) << parts.options[i].toStdString();
            EXPECT_EQ(buildsEverything(system), i + 1 == parts.right) << "option " << i + 1;
        }
        break;
    }
    // The dual bit on set s is the negated f on the opposite set. For x И y (0b1000), sets 1 to 3
    // face sets 2, 1 and 0, where f is 0, so the dual is 0b1110, which is x ИЛИ y.
    case Check::Dual: {
        const QString given = QString::fromUtf8(c.target);
        EXPECT_TRUE(statement.contains(given)) << "the statement gives " << c.target;
        const auto f = material::Formula::parse(given);
        ASSERT_TRUE(f);
        const QStringList vars = f->variables();
        const unsigned all = (1u << vars.size()) - 1;
        const std::uint32_t table = f->table(vars);
        std::uint32_t dual = 0;
        for (unsigned set = 0; set <= all; ++set)
            dual |= ((table >> (all & ~set) & 1u) ^ 1u) << set;
        for (int i = 0; i < 3; ++i) {
            const auto option = material::Formula::parse(parts.options[i]);
            ASSERT_TRUE(option) << parts.options[i].toStdString();
            EXPECT_EQ(option->table(vars) == dual, i + 1 == parts.right) << "option " << i + 1;
        }
        break;
    }
    case Check::Outputs: {
        // For "a = 1, b = 1; S = a + b; C = a И b", the first part gives the inputs and each later
        // part gives one output. With "+" read as ⊕, the expected map is S false and C true, so
        // only an option showing "S = 0, C = 1" may be the named one.
        const QStringList given = QString::fromUtf8(c.target).split(QStringLiteral("; "));
        static const QRegularExpression input(QStringLiteral("([a-z]) = ([01])"));
        std::map<QString, bool> inputs;
        for (auto it = input.globalMatch(given.at(0)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Each input pair must appear word for word in the statement.
            EXPECT_TRUE(statement.contains(m.captured(0))) << "the statement gives " << m.captured(0).toStdString();
            inputs[m.captured(1)] = m.captured(2) == QStringLiteral("1");
        }
        std::map<QString, bool> expected;
        for (const QString &output : given.mid(1)) {
            EXPECT_TRUE(statement.contains(output)) << "the statement defines " << output.toStdString();
            const auto formula = material::Formula::parse(output.section(QStringLiteral(" = "), 1));
            ASSERT_TRUE(formula) << output.toStdString();
            expected[output.section(QStringLiteral(" = "), 0, 0)] = formula->value(inputs);
        }
        for (int i = 0; i < 3; ++i) {
            const std::map<QString, bool> shown = outputsIn(parts.options[i]);
            // Every option must show exactly the outputs expected, no more and no fewer, before
            // the values are compared.
            ASSERT_EQ(shown.size(), expected.size()) << parts.options[i].toStdString();
            EXPECT_EQ(shown == expected, i + 1 == parts.right) << "option " << i + 1;
        }
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Material, TaskOptions,
    ::testing::Values(OptionCase{"DeMorgansLaw", 7, Check::Equals, "НЕ(x И y)"},
                      OptionCase{"Absorption", 8, Check::Equals, "x ИЛИ (x И y)"},
                      OptionCase{"NegationByShefferStroke", 10, Check::Equals, "НЕ x"},
                      OptionCase{"Gluing", 11, Check::Equals, "(x ИЛИ y) И (x ИЛИ НЕ y)"},
                      OptionCase{"PerfectDisjunctiveFormOfATable", 16, Check::Equals, "table"},
                      OptionCase{"PerfectConjunctiveFormOfATable", 17, Check::Equals, "table"},
                      // The statement names the implication in words.
                      OptionCase{"ZhegalkinPolynomialOfTheImplication", 24, Check::Equals, "НЕ x ИЛИ y", false},
                      OptionCase{"ZhegalkinPolynomialOfThreeVariables", 25, Check::Equals, "x ИЛИ (y И z)"},
                      OptionCase{"PostClassOfAnIncompleteSystem", 26, Check::InClass},
                      OptionCase{"CompleteSystemAmongThree", 27, Check::Complete},
                      OptionCase{"DisjunctionByPeircesArrowAlone", 28, Check::Equals, "x ИЛИ y"},
                      OptionCase{"TwoStepSimplification", 18, Check::Equals, "НЕ(НЕ x И НЕ y) И x"},
                      OptionCase{"DualFunction", 20, Check::Dual, "x И (y ИЛИ НЕ z)"},
                      OptionCase{"HalfAdderOnTwoOnes", 23, Check::Outputs, "a = 1, b = 1; S = a + b; C = a И b"},
                      // The circuit of picture 15, gate by gate.
                      OptionCase{"CircuitOfNandGates", 31, Check::Equals, "(x И-НЕ x) И-НЕ (y И-НЕ y)", false}),
    CaseName());

namespace {

// The rows of every table headed "функция T0 T1 S M L" in the text, each split at its tabs.
std::vector<QStringList> postTableRows(const QStringList &lines)
{
    // Finds every line equal to the header and takes the lines right after it that have exactly
    // five tabs, which gives a name cell and five class cells.
    std::vector<QStringList> rows;
    const QString header = QStringLiteral("функция\tT0\tT1\tS\tM\tL");
    for (qsizetype i = lines.indexOf(header); i >= 0; i = lines.indexOf(header, i + 1)) {
        for (qsizetype r = i + 1; r < lines.size() && lines.at(r).count(QLatin1Char('\t')) == 5; ++r)
            rows.push_back(lines.at(r).split(QLatin1Char('\t')));
    }
    return rows;
}

void expectClassesAsComputed(const QStringList &row, const Function &f)
{
    static const QStringList classes{QStringLiteral("T0"), QStringLiteral("T1"), QStringLiteral("S"),
                                     QStringLiteral("M"), QStringLiteral("L")};
    for (int k = 0; k < 5; ++k) {
        // Each class cell must be да or не. The cell must say да exactly when inClass finds the
        // function in that class.
        EXPECT_TRUE(row.at(k + 1) == QStringLiteral("да") || row.at(k + 1) == QStringLiteral("не"))
            << "„+“ means ⊕ in the tasks; a class table says да or не";
        EXPECT_EQ(row.at(k + 1) == QStringLiteral("да"), inClass(classes.at(k), f))
            << row.at(0).toStdString() << " in " << classes.at(k).toStdString();
    }
}

}  // namespace

// The tables of Post's classes in point 2.11 and in task 27's solution, checked cell by cell.
TEST(Material, EveryPostClassTableIsRight)
{
    const std::vector<QStringList> pointRows = postTableRows(lesson().Podtochki.at(2).split(QStringLiteral("\r\n")));
    // Point 2's tables must give at least 10 rows, and each first cell is a formula whose own
    // variables define the function.
    ASSERT_GE(pointRows.size(), 10u);
    for (const QStringList &row : pointRows) {
        const auto formula = material::Formula::parse(row.at(0));
        ASSERT_TRUE(formula) << row.at(0).toStdString();
        const QStringList vars = formula->variables();
        expectClassesAsComputed(row, Function{vars, formula->table(vars)});
    }
    const TaskParts task = partsOf(27);
    const std::map<QString, Function> functions = definitionsIn(task.statement);
    const std::vector<QStringList> taskRows = postTableRows(lesson().Uslowie_L[27].entries());
    // In task 27 the first cell is a function name; it must be one the statement defines, and the
    // task's tables must give exactly three rows.
    ASSERT_EQ(taskRows.size(), 3u);
    for (const QStringList &row : taskRows) {
        ASSERT_TRUE(functions.count(row.at(0))) << row.at(0).toStdString();
        expectClassesAsComputed(row, functions.at(row.at(0)));
    }
}

TEST(Material, EveryTaskRowHasACodeInTheTaskFilesCodePage)
{
    // Every row of every Uslowie_L list from 1 on, empty slots included, must pass
    // platform::encodesInCp1251.
    for (int t = 1; t < static_cast<int>(lesson().Uslowie_L.size()); ++t) {
        for (const QString &row : lesson().Uslowie_L[t].entries())
            EXPECT_TRUE(platform::encodesInCp1251(row)) << "task " << t << ": " << row.toStdString();
    }
}

TEST(Material, TaskTextsUseTheLessonsTermsAndTypography)
{
    for (const QString &row : allTaskRows()) {
        SCOPED_TRACE(row.toStdString());
        // The stroke is Sheffer's (NAND), the arrow Peirce's (NOR).
        EXPECT_FALSE(row.contains(QStringLiteral("стрелка"), Qt::CaseInsensitive) &&
                     row.contains(QStringLiteral("Шефер")));
        EXPECT_FALSE(row.contains(QLatin1Char('"'))) << "quotes are „…“";
        EXPECT_FALSE(row.contains(QStringLiteral(" - "))) << "a dash is –";
        EXPECT_FALSE(row.contains(QStringLiteral("Упрост")));
    }
    // The points, the extra materials and the glossary texts must not join Шефер to an arrow.
    QStringList texts = lesson().Podtochki.entries() + lesson().Dopyln_M.entries() + lesson().Glos.entries();
    for (const QString &text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("стрелка на Шефер")) ||
                     text.contains(QStringLiteral("стрелката на Шефер")));
}

// One school name for each function: Peirce's arrow is "стрелка на Пирс" (the biography may give
// the older spelling), NAND and NOR are И-НЕ and ИЛИ-НЕ (point 1 mentions the other pair once).
TEST(Material, OneNameForPeircesArrowAndForNandAndNor)
{
    // The biography's term must be present, and not at entry 0, which holds no term.
    const int biography = static_cast<int>(lesson().glos_All.entries().indexOf(QStringLiteral("Чарлз Пирс")));
    ASSERT_GT(biography, 0);
    std::vector<std::pair<std::string, QString>> texts;
    for (int j = 1; j <= 3; ++j)
        texts.emplace_back("point " + std::to_string(j), lesson().Podtochki.at(j));
    for (int k = 1; k <= 9; ++k)
        texts.emplace_back("information " + std::to_string(k), lesson().Dopyln_M.at(k));
    // Each term is checked with its name and its definition joined, so the spelling rule covers
    // both.
    for (int k = 1; k < lesson().glos_All.count(); ++k)
        texts.emplace_back("term " + lesson().glos_All.at(k).toStdString(),
                           lesson().glos_All.at(k) + QLatin1Char('\n') + lesson().Glos.at(k));
    for (int t = 1; t <= taskCount(); ++t)
        texts.emplace_back("task " + std::to_string(t), lesson().Uslowie_L[t].entries().join(QLatin1Char('\n')));
    for (const auto &[where, text] : texts) {
        // Only the biography may use the older spelling.
        if (where != "term Чарлз Пирс") {
            EXPECT_FALSE(text.contains(QStringLiteral("Пърс"))) << where;
        }
        // Counts CR LF paragraphs that mention НЕ-И. Point 1 must have exactly one, and every
        // other text none.
        const QStringList paragraphs = text.split(QStringLiteral("\r\n"));
        const auto other = std::count_if(paragraphs.begin(), paragraphs.end(),
                                         [](const QString &p) { return p.contains(QStringLiteral("НЕ-И")); });
        EXPECT_EQ(other, where == "point 1" ? 1 : 0) << where;
    }
}

TEST(Material, EveryTaskHasAKindAndALevel)
{
    const QStringList kinds{QStringLiteral("булеви функции"), QStringLiteral("логика"),
                            QStringLiteral("работа с числа"), QStringLiteral("геометрия"),
                            QStringLiteral("биология"),       QStringLiteral("физика")};
    QSet<QString> used;
    for (int t = 1; t <= taskCount(); ++t) {
        // content::wremena::Kinds and Levels select the attribute lists by name rather than by raw
        // index.
        const QString kind = lesson().Wremena[content::wremena::Kinds].at(t);
        EXPECT_TRUE(kinds.contains(kind)) << "task " << t << ": '" << kind.toStdString() << "'";
        used.insert(kind);
        const QString level = lesson().Wremena[content::wremena::Levels].at(t);
        EXPECT_TRUE(level == QStringLiteral("1") || level == QStringLiteral("2")) << "task " << t;
    }
    // All six kinds must be in use.
    EXPECT_EQ(used.size(), kinds.size()) << "the tasks mix all six kinds";
    EXPECT_EQ(lesson().Wremena[content::wremena::Kinds].at(13), QStringLiteral("логика"));
    EXPECT_EQ(lesson().Wremena[content::wremena::Levels].at(3), QStringLiteral("1"));
    EXPECT_EQ(lesson().Wremena[content::wremena::Levels].at(5), QStringLiteral("2"));
    // As reviewed: the four-variable task and Zhegalkin's (new material) are harder, 12 ^ 10 is not.
    EXPECT_EQ(lesson().Wremena[content::wremena::Levels].at(22), QStringLiteral("2"));
    EXPECT_EQ(lesson().Wremena[content::wremena::Levels].at(23), QStringLiteral("1"));
    EXPECT_EQ(lesson().Wremena[content::wremena::Levels].at(24), QStringLiteral("2"));
    // НЕ by Sheffer's stroke is one step; ИЛИ by Peirce's arrow nests one inside another.
    EXPECT_EQ(lesson().Wremena[content::wremena::Levels].at(10), QStringLiteral("1"));
    EXPECT_EQ(lesson().Wremena[content::wremena::Levels].at(28), QStringLiteral("2"));
}

TEST(Material, TextsAreWrittenInFull)
{
    // Each of the three points must have more than 3000 characters, and each extra material more
    // than 40 once trimmed.
    for (int j = 1; j <= 3; ++j)
        EXPECT_GT(lesson().Podtochki.at(j).size(), 3000) << "point " << j;
    for (int k = 1; k <= 9; ++k)
        EXPECT_GT(lesson().Dopyln_M.at(k).trimmed().size(), 40) << "information " << k;
    // Material 2 must have at least five non-empty CR LF lines.
    EXPECT_GE(lesson().Dopyln_M.at(2).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 5)
        << "one book per line";
    for (int k = 1; k <= 3; ++k)
        EXPECT_GT(lesson().AuthorsTexts[k].trimmed().size(), 100) << "authors " << k;
    // The third authors' text must mention both tips.
    for (const char *tip : {"Фокус", "Цвят/шрифт"})
        EXPECT_TRUE(lesson().AuthorsTexts[3].contains(QString::fromUtf8(tip))) << tip;

    // The terms in the order of their files, each with the picture its index gives (0 for none):
    // a term added or moved must not take another term's definition or picture.
    const std::vector<std::pair<const char *, int>> terms{{"Булева функция", 0},
                                                          {"Джордж Бул", 11},
                                                          {"Логически операции", 3},
                                                          {"Клод Шанън", 10},
                                                          {"Базис", 0},
                                                          {"Тип на променлива", 13},
                                                          {"Аристотел", 8},
                                                          {"Готфрид Лайбниц", 1},
                                                          {"Огъстъс де Морган", 5},
                                                          {"Чарлз Пирс", 12},
                                                          {"Парадокс на бръснаря", 4},
                                                          {"Логически извод", 6},
                                                          {"СДНФ", 0},
                                                          {"СКНФ", 0},
                                                          {"Полином на Жегалкин", 0},
                                                          {"Теорема на Пост", 0},
                                                          {"Черта на Шефер", 14},
                                                          {"Стрелка на Пирс", 14}};
    // Entry 0 of glos_All is not a term, so the list holds the 18 terms plus one.
    ASSERT_EQ(lesson().glos_All.count(), static_cast<int>(terms.size()) + 1);
    for (int k = 1; k <= static_cast<int>(terms.size()); ++k) {
        EXPECT_EQ(lesson().glos_All.at(k), QString::fromUtf8(terms[k - 1].first));
        // Entry k of Spi_GR[0] gives term k's picture number, and ReadNumber turns it into a
        // number to compare.
        EXPECT_EQ(ReadNumber(lesson().Spi_GR[0].at(k)), terms[k - 1].second) << terms[k - 1].first;
        EXPECT_GT(lesson().Glos.at(k).size(), 200) << terms[k - 1].first;
    }
    // The glossary slots after the last term, up to 23, hold the placeholder Text1.
    for (int k = static_cast<int>(terms.size()) + 1; k <= 23; ++k)
        EXPECT_EQ(lesson().Glos.at(k), QStringLiteral("Text1"));
}

// "Ход на урока": every 40-minute hour of each variant adds up, the variant has the hours its
// heading names, and Zhegalkin and Post (2.10–2.11) get minutes of their own in each variant.
TEST(Material, EveryHourOfTheLessonPlansAddsUpToForty)
{
    static const QRegularExpression variant(QStringLiteral("^Вариант с (\\d+) учебни часа$"));
    static const QRegularExpression hour(QStringLiteral("^(Първи|Втори|Трети) час"));
    static const QRegularExpression step(QStringLiteral("^(\\d+) мин – "));
    struct Variant {
        int hours = 0;
        std::vector<int> minutes;
        bool ownTimeForZhegalkinAndPost = false;
    };
    std::vector<Variant> variants;
    // Material 9 is read line by line. A variant line opens a variant, an hour line opens an hour
    // at 0 minutes, and each step line adds its minutes to the current hour. A step before any
    // variant or hour fails the test.
    for (const QString &line : lesson().Dopyln_M.at(9).split(QStringLiteral("\r\n"))) {
        if (const QRegularExpressionMatch v = variant.match(line); v.hasMatch()) {
            variants.push_back({v.captured(1).toInt(), {}, false});
        } else if (hour.match(line).hasMatch()) {
            ASSERT_FALSE(variants.empty()) << line.toStdString();
            variants.back().minutes.push_back(0);
        } else if (const QRegularExpressionMatch m = step.match(line); m.hasMatch()) {
            ASSERT_FALSE(variants.empty() || variants.back().minutes.empty()) << line.toStdString();
            variants.back().minutes.back() += m.captured(1).toInt();
            // A step that names 2.10–2.11 counts as own time only if it does not also cover a
            // range starting at 2.1–.
            if (line.contains(QStringLiteral("2.10–2.11")) && !line.contains(QStringLiteral("2.1–")))
                variants.back().ownTimeForZhegalkinAndPost = true;
        }
    }
    // Exactly two variants must be found, and each must have as many hours as its heading says.
    ASSERT_EQ(variants.size(), 2u);
    for (const Variant &v : variants) {
        SCOPED_TRACE(std::to_string(v.hours) + " hours");
        EXPECT_EQ(static_cast<int>(v.minutes.size()), v.hours);
        for (std::size_t h = 0; h < v.minutes.size(); ++h)
            EXPECT_EQ(v.minutes[h], 40) << "hour " << h + 1;
        EXPECT_TRUE(v.ownTimeForZhegalkinAndPost);
    }
    EXPECT_TRUE(lesson().Dopyln_M.at(4).contains(QStringLiteral("2.10–2.11")))
        << "the lesson's length says where they go";
}

// Each point closes with three questions for the pupil and a summary, and only then the answers,
// under a heading of their own: read straight on, the questions never show their answers.
TEST(Material, EveryPointEndsWithQuestionsASummaryAndTheAnswersApart)
{
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE("point " + std::to_string(j));
        const QStringList lines = lesson().Podtochki.at(j).split(QStringLiteral("\r\n"));
        // lastIndexOf anchors on the last heading, so an earlier mention of the same words does
        // not count.
        const qsizetype questions = lines.lastIndexOf(QStringLiteral("Въпроси за самопроверка"));
        const qsizetype summary = lines.lastIndexOf(QStringLiteral("Да обобщим"));
        const qsizetype answers = lines.lastIndexOf(QStringLiteral("Отговори на въпросите за самопроверка"));
        ASSERT_GT(questions, 0);
        // Leaves room for three questions and one more line between the questions heading and the
        // summary.
        ASSERT_GT(summary, questions + 3);
        ASSERT_GT(answers, summary + 1);
        EXPECT_GT(lines.mid(summary + 1, answers - summary - 1).join(QString()).size(), 200) << "a summary between";
        // The heading plus three answers end the point, so any line after them fails, including an
        // empty one from a final CR LF.
        ASSERT_EQ(lines.size(), answers + 4) << "three answers and nothing after";
        for (int q = 1; q <= 3; ++q) {
            EXPECT_TRUE(lines.at(questions + q).startsWith(QString::number(q) + QStringLiteral(". ")));
            EXPECT_TRUE(lines.at(questions + q).endsWith(QLatin1Char('?'))) << lines.at(questions + q).toStdString();
            EXPECT_TRUE(lines.at(answers + q).startsWith(QString::number(q) + QStringLiteral(". ")));
        }
        // The line after the third question must tell the pupil where the answers are.
        EXPECT_TRUE(lines.at(questions + 4).contains(QStringLiteral("в края на точката"))) << "where the answers are";
    }
}

TEST(Material, NoWorkingTextIsLeft)
{
    const QString working = QStringLiteral("Работен текст");
    // Covers the points, the extra materials, the glossary, all three authors' texts and every
    // task row.
    QStringList texts = lesson().Podtochki.entries() + lesson().Dopyln_M.entries() + lesson().Glos.entries();
    for (int k = 1; k <= 3; ++k)
        texts << lesson().AuthorsTexts[k];
    texts += allTaskRows();
    for (const QString &text : texts)
        EXPECT_FALSE(text.contains(working)) << text.left(60).toStdString();
}

// Every stored picture of both lists (empty boxes left out), traced by its file.
template <class Check>
void forEveryStoredPicture(const PictureStore &store, Check check)
{
    // Numbers 1 to 15 of both sources. A null entry or one without a resource is an empty box and
    // is skipped.
    for (const auto source : {PictureSource::Illustrations, PictureSource::Extras}) {
        for (int n = 1; n <= 15; ++n) {
            const PictureEntry *entry = store.entry(source, n);
            if (entry == nullptr || entry->resource.isEmpty())
                continue;
            SCOPED_TRACE(entry->resource.toStdString());
            check(*entry);
        }
    }
}

TEST(Material, EveryPictureDecodesInItsFormatAtItsSize)
{
    const PictureStore &store = lesson().pictures;
    forEveryStoredPicture(store, [](const PictureEntry &entry) {
        // QImageReader finds the format from the file's contents, and it must be gif for a .gif
        // name and jpeg otherwise.
        QImageReader reader(entry.resource);
        EXPECT_EQ(reader.format(), entry.resource.endsWith(QStringLiteral(".gif")) ? "gif" : "jpeg");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), entry.pixels);
    });
    // Illustration 7 must start with a GIF87a header, and illustration 1 must carry a JFIF marker
    // within its first 11 bytes.
    QFile gif(store.entry(PictureSource::Illustrations, 7)->resource);
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    EXPECT_EQ(gif.read(6), QByteArray("GIF87a"));
    QFile jpeg(store.entry(PictureSource::Illustrations, 1)->resource);
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jpeg.read(11).contains("JFIF"));
}

// A screen reader says what each picture shows: a short description of its own,
// never the same words for two pictures.
TEST(Material, EveryPictureHasADescriptionOfItsOwn)
{
    QSet<QString> seen;
    // Each description must be 10 to 120 characters long and must not repeat an earlier one.
    forEveryStoredPicture(lesson().pictures, [&seen](const PictureEntry &entry) {
        EXPECT_GE(entry.description.size(), 10);
        EXPECT_LE(entry.description.size(), 120) << "a short description; the lesson says the rest";
        EXPECT_FALSE(seen.contains(entry.description));
        seen.insert(entry.description);
    });
    EXPECT_EQ(seen.size(), 16) << "fifteen illustrations and the sponsor's picture";
}

// The full-size view draws a picture unscaled in its box, so a picture larger than the box is
// cut, and one of another shape leaves the box half empty.
TEST(Material, EveryPictureFitsItsBoxAndHasItsShape)
{
    const PictureStore &store = lesson().pictures;
    int checked = 0;
    for (const auto source : {PictureSource::Illustrations, PictureSource::Extras}) {
        // Uses kHighestIllustration as the bound for both sources; numbers with no stored picture
        // are skipped.
        for (int n = 1; n <= PictureStore::kHighestIllustration; ++n) {
            const PictureEntry *entry = store.entry(source, n);
            if (entry == nullptr || entry->resource.isEmpty())
                continue;
            SCOPED_TRACE(entry->resource.toStdString());
            const QSize image = QImageReader(entry->resource).size();
            // The box is turned from twips into pixels so it can be compared with the image's
            // pixel size.
            const QSize box(toolkit::twipsToPixels(entry->boxTwips.width()),
                            toolkit::twipsToPixels(entry->boxTwips.height()));
            EXPECT_LE(image.width(), box.width()) << "cut on the right";
            EXPECT_LE(image.height(), box.height()) << "cut at the bottom";
            const double imageAspect = double(image.width()) / image.height();
            const double boxAspect = double(entry->boxTwips.width()) / entry->boxTwips.height();
            // The aspect ratios must agree within 10%. A box of 7935×5775 twips (ratio 1.374)
            // accepts images with a width-to-height ratio between about 1.24 and 1.51.
            EXPECT_NEAR(imageAspect / boxAspect, 1.0, 0.10) << image.width() << "x" << image.height();
            ++checked;
        }
    }
    // At least 14 pictures must be checked, so a skipped store cannot pass the test.
    EXPECT_GE(checked, 14);
}

TEST(Material, EveryPictureNumberNamesAStoredPicture)
{
    for (int k = 0; k < 4; ++k) {
        const RegisterList &list = lesson().Spi_GR[k];
        // Lists 0 to 3 are checked, and list 2 skips its entry 0. A number below 1 means no
        // picture; every other number must name a stored illustration with a resource, whatever
        // list it comes from.
        for (int n = k == 2 ? 1 : 0; n < list.count(); ++n) {
            const int p = static_cast<int>(ReadNumber(list.at(n)));
            if (p < 1)
                continue;
            const PictureEntry *entry = lesson().pictures.entry(PictureSource::Illustrations, p);
            ASSERT_NE(entry, nullptr) << "list " << k << " item " << n;
            EXPECT_FALSE(entry->resource.isEmpty()) << "list " << k << " item " << n;
        }
    }
}
