// The tasks as a pupil sees them: in the tasks window's own boxes, in the lesson's
// font, with the window laid out for a 1280×1024 screen.

#include "content/lesson.h"
#include "content/numbers.h"
#include "lesson_window/urok.h"
#include "rules/task_session.h"
#include "tasks_window/urok_n.h"
#include "toolkit/layout_table.h"
#include "toolkit/twips.h"

#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

// A maximised lesson window on a 1280×1024 screen: its title bar, its menu bar and
// a taskbar take about 80 pixels of the height.
constexpr int kClientWidth = 1280;
constexpr int kClientHeight = 1024 - 80;

class TaskBoxes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lesson_ = std::make_unique<content::Lesson>(content::loadLesson());
        session_ = std::make_unique<rules::TaskSession>(*lesson_);
        window_ = std::make_unique<tasks_window::Urok_n>(*session_, nullptr);
        toolkit::LayoutTable table;
        tasks_window::Urok_n::captureLayout(
            table, {lesson_window::Urok::kDesignClientWidth, lesson_window::Urok::kDesignClientHeight});
        window_->applyAppearance(lesson_->AppearanceList);
        window_->show();
        window_->applyLayout(table, {toolkit::pixelsToTwips(kClientWidth), toolkit::pixelsToTwips(kClientHeight)});
    }
    static void TearDownTestSuite()
    {
        window_.reset();
        session_.reset();
        lesson_.reset();
    }

    static QPlainTextEdit *box(const char *name)
    {
        auto *found = window_->findChild<QPlainTextEdit *>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static int taskCount() { return lesson_->Uslowie_L[0].count() - 1; }
    static int row(int list, int task)
    {
        return static_cast<int>(content::ReadNumber(lesson_->Redowe_L[list].at(task)));
    }
    // Rows [first, end) of a task, each after a line break, as the session shows them.
    static QString shown(int task, int first, int end)
    {
        QString text;
        for (int r = first; r < end; ++r)
            text += QStringLiteral("\r\n") + lesson_->Uslowie_L[task].at(r);
        return text;
    }
    static QString statementOf(int task) { return shown(task, row(1, task), row(2, task)); }
    static QString solutionOf(int task) { return shown(task, row(2, task), lesson_->Uslowie_L[task].count()); }

    static std::unique_ptr<content::Lesson> lesson_;
    static std::unique_ptr<rules::TaskSession> session_;
    static std::unique_ptr<tasks_window::Urok_n> window_;
};

std::unique_ptr<content::Lesson> TaskBoxes::lesson_;
std::unique_ptr<rules::TaskSession> TaskBoxes::session_;
std::unique_ptr<tasks_window::Urok_n> TaskBoxes::window_;

// The block of the shown text whose text starts with `start`; an invalid block if none does.
QTextBlock blockStarting(const QTextDocument *document, const QString &start)
{
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        if (b.text().startsWith(start))
            return b;
    }
    return {};
}

// Where each cell of a tab-separated row starts on the screen, and whether the row stays on one line.
struct RowCells {
    std::vector<int> starts;
    bool oneLine = true;
};

RowCells cellsOf(QPlainTextEdit *box, const QTextBlock &block)
{
    RowCells cells;
    QTextCursor cursor(block);
    const int top = box->cursorRect(cursor).top();
    const QString text = block.text();
    // A cell starts the row or follows a tab; a run of tabs carries a cell past a wide one.
    for (int i = 0; i < text.size(); ++i) {
        if ((i != 0 && text.at(i - 1) != QLatin1Char('\t')) || text.at(i) == QLatin1Char('\t'))
            continue;
        cursor.setPosition(block.position() + i);
        const QRect at = box->cursorRect(cursor);
        cells.starts.push_back(at.left());
        cells.oneLine = cells.oneLine && at.top() == top;
    }
    cursor.setPosition(block.position() + block.length() - 1);
    cells.oneLine = cells.oneLine && box->cursorRect(cursor).top() == top;
    return cells;
}

}  // namespace

TEST_F(TaskBoxes, TheBoxesUseTheLessonsFontAtTheScreensSize)
{
    QPlainTextEdit *statement = box("Text_Un(2)");
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(statement->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(statement->font().pointSize(), 12);
    // Offscreen, Times New Roman is Liberation Serif, which has the same metrics.
    EXPECT_EQ(QFontInfo(statement->font()).family(), QStringLiteral("Liberation Serif"));
    EXPECT_NEAR(statement->width(), 9850.0 / lesson_window::Urok::kDesignClientWidth * kClientWidth, 2);
}

// The question and all three options are in view without scrolling: a pupil who does not
// see the third option answers a question with two.
TEST_F(TaskBoxes, EveryStatementWithItsThreeOptionsFitsTheStatementBox)
{
    QPlainTextEdit *statement = box("Text_Un(2)");
    ASSERT_NE(statement, nullptr);
    for (int t = 1; t <= taskCount(); ++t) {
        SCOPED_TRACE("task " + std::to_string(t));
        statement->setPlainText(statementOf(t));
        statement->verticalScrollBar()->setValue(0);
        const QTextBlock third = blockStarting(statement->document(), QStringLiteral("3. "));
        ASSERT_TRUE(third.isValid());
        QTextCursor end(third);
        end.setPosition(third.position() + third.length() - 1);
        const QRect last = statement->cursorRect(end);
        EXPECT_GE(statement->cursorRect(QTextCursor(statement->document())).top(), 0) << "scrolled";
        EXPECT_LE(last.bottom(), statement->viewport()->height())
            << "option 3 ends at " << last.bottom() << " px of " << statement->viewport()->height();
    }
}

// A table in a solution lines up in the box's proportional font only through tab stops:
// its rows have the same cells, each row stays on one line, and every column starts at
// the same x in every row.
TEST_F(TaskBoxes, EverySolutionTableLinesUpInTheSolutionBox)
{
    QPlainTextEdit *solution = box("Text_Un(3)");
    ASSERT_NE(solution, nullptr);
    // The tasks whose solutions compare columns of values.
    const std::set<int> withTables{1, 4, 6, 7, 14, 19, 21, 23, 25, 27, 28, 29, 30, 31, 33};
    for (int t = 1; t <= taskCount(); ++t) {
        SCOPED_TRACE("task " + std::to_string(t));
        solution->setPlainText(solutionOf(t));
        std::vector<std::vector<QTextBlock>> found;
        bool inTable = false;
        for (QTextBlock b = solution->document()->begin(); b.isValid(); b = b.next()) {
            const bool tabbed = b.text().contains(QLatin1Char('\t'));
            if (tabbed && !inTable)
                found.emplace_back();
            if (tabbed)
                found.back().push_back(b);
            inTable = tabbed;
        }
        EXPECT_EQ(!found.empty(), withTables.count(t) > 0) << "a table of values";
        for (const std::vector<QTextBlock> &table : found) {
            ASSERT_GE(table.size(), 2u) << "a lone tabbed row: " << table.front().text().toStdString();
            const RowCells header = cellsOf(solution, table.front());
            for (const QTextBlock &row : table) {
                SCOPED_TRACE(row.text().toStdString());
                const RowCells cells = cellsOf(solution, row);
                EXPECT_TRUE(cells.oneLine);
                ASSERT_EQ(cells.starts.size(), header.starts.size());
                for (std::size_t c = 1; c < cells.starts.size(); ++c)
                    EXPECT_EQ(cells.starts[c], header.starts[c]) << "column " << c;
            }
        }
    }
}

// Spaces cannot line anything up in a proportional font: no row of a statement or a solution
// lines text up with runs of spaces (the right-answer line keeps its lead).
TEST_F(TaskBoxes, NoTaskLinesTextUpWithSpaces)
{
    for (int t = 1; t <= taskCount(); ++t) {
        for (const QString &text : lesson_->Uslowie_L[t].entries()) {
            const QString inner = text.trimmed();
            EXPECT_FALSE(inner.contains(QStringLiteral("  "))) << "task " << t << ": " << text.toStdString();
        }
    }
}
