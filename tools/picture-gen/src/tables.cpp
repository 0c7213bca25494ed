// The two tables and the lettered grid; all text is drawn at its final size
// so that it stays crisp.

#include "canvas.h"
#include "pictures.h"

#include <QStringList>
#include <vector>

namespace pg {

namespace {

const QColor kInk = kChartInk;
const QColor kHeader = kChartHeader;
const QColor kRule(150, 162, 184);
const QColor kTrue(18, 120, 52);
const QColor kFalse(176, 36, 36);

// Column edges from widths, starting at x0.
std::vector<int> edges(int x0, const std::vector<int> &widths)
{
    std::vector<int> e{x0};
    for (int w : widths)
        e.push_back(e.back() + w);
    return e;
}

// Crisp one-pixel rules along the given edges.
void rules(QPainter &p, const std::vector<int> &xs, const std::vector<int> &ys, const QColor &c)
{
    // Antialiasing is switched off so a one-pixel pen on integer coordinates fills exactly one
    // pixel row or column instead of blurring across two; save and restore keep the caller's hints
    // and pen.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(c, 1));
    // Vertical lines span from the first to the last y edge and horizontal ones from the first to
    // the last x edge, so both vectors must be non-empty.
    for (int x : xs)
        p.drawLine(x, ys.front(), x, ys.back());
    for (int y : ys)
        p.drawLine(xs.front(), y, xs.back(), y);
    p.restore();
}

void title(QPainter &p, const QRect &r, const QString &text, int size)
{
    // The gradient runs from the top edge to the bottom edge of the band, giving a vertical fade
    // behind the centred bold serif title.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(232, 238, 250));
    g.setColorAt(1, QColor(210, 222, 244));
    p.fillRect(r, g);
    centredText(p, r, text, serifFont(size, true), kHeader.darker(130));
}

}  // namespace

QImage drawGrid()
{
    const int W = 334, H = 234;
    QImage img = blankImage(W, H, QColor(250, 250, 246));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int cellW = 58, cellH = 50, headW = 36, headH = 28;
    // Centres the headings plus the 5 by 4 cells: x0 = (334 - 36 - 290) / 2 = 4 and y0 = (234 - 28
    // - 200) / 2 = 3.
    const int x0 = (W - headW - 5 * cellW) / 2, y0 = (H - headH - 4 * cellH) / 2;
    // The cell edges start after the heading column and heading row, so xs holds 6 edges and ys
    // holds 5, and the headings sit between x0 or y0 and the first edge.
    const std::vector<int> xs = edges(x0 + headW, std::vector<int>(5, cellW));
    const std::vector<int> ys = edges(y0 + headH, std::vector<int>(4, cellH));

    // Headings: letters over the columns, numbers beside the rows.
    p.fillRect(QRect(xs.front(), y0, xs.back() - xs.front(), headH), QColor(226, 233, 246));
    p.fillRect(QRect(x0, ys.front(), headW, ys.back() - ys.front()), QColor(226, 233, 246));
    const QFont head = sansFont(19, true);
    for (int c = 0; c < 5; ++c)
        centredText(p, QRect(xs[size_t(c)], y0, cellW, headH), QString(QChar('A' + c)), head, kHeader);
    for (int r = 0; r < 4; ++r)
        centredText(p, QRect(x0, ys[size_t(r)], headW, cellH), QString::number(r + 1), head, kHeader);

    // Shaded cells.
    const char *shaded[] = {"A1", "C1", "D1", "B2", "E2", "C3", "D3", "A4", "B4", "E4"};
    for (const char *cell : shaded) {
        // A name such as "C3" maps to column 2 and row 2; every entry must use a letter A to E and
        // a digit 1 to 4 to stay within xs and ys.
        const int c = cell[0] - 'A', r = cell[1] - '1';
        // The box starts one pixel past the cell's top-left edge so the shading sits inside the
        // rule lines drawn afterwards.
        const QRect box(xs[size_t(c)] + 1, ys[size_t(r)] + 1, cellW - 1, cellH - 1);
        QLinearGradient g(box.topLeft(), box.bottomRight());
        g.setColorAt(0, QColor(84, 128, 196));
        g.setColorAt(1, QColor(56, 96, 164));
        p.fillRect(box, g);
    }
    // Rules are drawn after the shading so the lines stay visible on top of the filled cells.
    rules(p, xs, ys, kRule.darker(120));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kHeader, 2));
    p.setBrush(Qt::NoBrush);
    // The two-pixel frame is drawn last and overdraws the outer one-pixel rules.
    p.drawRect(QRect(xs.front(), ys.front(), xs.back() - xs.front(), ys.back() - ys.front()));
    p.restore();
    return img;
}

QImage drawLogicTable()
{
    const int W = 606, H = 168;
    QImage img = blankImage(W, H, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int titleH = 32, rowH = 26, margin = 6;
    title(p, QRect(0, 0, W, titleH), QStringLiteral("Логически операции"), 20);

    const QStringList heads{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A И B"),
                            QStringLiteral("A ИЛИ B"), QStringLiteral("НЕ A")};
    // The four argument pairs in the usual truth-table order, with B changing fastest.
    const bool rows[4][2] = {{false, false}, {false, true}, {true, false}, {true, true}};
    // Five equal columns of (606 - 12) / 5 = 118 pixels, so xs runs from 6 to 596.
    const std::vector<int> xs = edges(margin, std::vector<int>(5, (W - 2 * margin) / 5));
    // One heading row plus four value rows, starting 3 pixels below the title: ys runs from 35 to
    // 165, inside the 168-pixel height.
    const std::vector<int> ys = edges(titleH + 3, std::vector<int>(5, rowH));

    p.fillRect(QRect(xs.front(), ys[0], xs.back() - xs.front(), rowH), kHeader);
    // The arguments and the results are told apart by a light background.
    p.fillRect(QRect(xs.front(), ys[1], xs[2] - xs.front(), ys.back() - ys[1]), QColor(240, 243, 250));
    p.fillRect(QRect(xs[2], ys[1], xs.back() - xs[2], ys.back() - ys[1]), QColor(255, 251, 236));
    const QFont headFont = sansFont(16, true);
    for (int c = 0; c < 5; ++c)
        centredText(p, QRect(xs[size_t(c)], ys[0], xs[size_t(c) + 1] - xs[size_t(c)], rowH), heads[c], headFont,
                    Qt::white);
    const QFont cellFont = sansFont(16, true);
    for (int r = 0; r < 4; ++r) {
        const bool a = rows[r][0], b = rows[r][1];
        // Each row's column values are A, B, their conjunction, their disjunction and the negation
        // of A, in the same order as the headings.
        const bool values[5] = {a, b, a && b, a || b, !a};
        for (int c = 0; c < 5; ++c) {
            const QRect cell(xs[size_t(c)], ys[size_t(r) + 1], xs[size_t(c) + 1] - xs[size_t(c)], rowH);
            // Both the word and its colour depend on the value alone, so every true cell is green
            // and every false one red.
            centredText(p, cell, values[c] ? QStringLiteral("Истина") : QStringLiteral("Лъжа"), cellFont,
                        values[c] ? kTrue : kFalse);
        }
    }
    rules(p, xs, ys, kRule);
    // A stronger rule between the arguments and the results.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kHeader, 2));
    // Drawn at xs[2] from the first value row down, it separates the argument columns from the
    // result columns.
    p.drawLine(xs[2], ys[1], xs[2], ys.back());
    p.drawRect(QRect(xs.front(), ys.front(), xs.back() - xs.front(), ys.back() - ys.front()));
    p.restore();
    return img;
}

QImage drawTypesTable()
{
    const int W = 526, H = 379;
    QImage img = blankImage(W, H, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int titleH = 38, headH = 34, rowH = 37, margin = 8;
    title(p, QRect(0, 0, W, titleH), QStringLiteral("Типове на променливи"), 21);

    // Negative values are built by prefixing this character to digit text rather than by writing a
    // hyphen into each literal.
    const QString minus = QString(QChar(0x2212));
    const QStringList heads{QStringLiteral("Тип"), QStringLiteral("Памет (байта)"), QStringLiteral("Минимум"),
                            QStringLiteral("Максимум")};
    struct Row {
        QString type, size, min, max;
    };
    const std::vector<Row> rows{
        {QStringLiteral("bool"), QStringLiteral("1"), QStringLiteral("false"), QStringLiteral("true")},
        {QStringLiteral("signed char"), QStringLiteral("1"), minus + QStringLiteral("128"), QStringLiteral("127")},
        {QStringLiteral("unsigned char"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("255")},
        {QStringLiteral("short"), QStringLiteral("2"), minus + QStringLiteral("32 768"), QStringLiteral("32 767")},
        {QStringLiteral("int"), QStringLiteral("4"), minus + QStringLiteral("2 147 483 648"),
         QStringLiteral("2 147 483 647")},
        {QStringLiteral("float"), QStringLiteral("4"), QStringLiteral("1.2E") + minus + QStringLiteral("38 *"),
         QStringLiteral("3.4E+38")},
        {QStringLiteral("double"), QStringLiteral("8"), QStringLiteral("2.2E") + minus + QStringLiteral("308 *"),
         QStringLiteral("1.8E+308")},
    };
    // The widths add up to 510, so with an 8-pixel left margin the table ends at 518, leaving the
    // same margin on the right.
    const std::vector<int> xs = edges(margin, {136, 118, 128, 128});
    // ys grows as 42, then 76 after the heading, then 37 pixels per data row, ending at 335 for
    // the seven rows.
    std::vector<int> ys{titleH + 4};
    ys.push_back(ys.back() + headH);
    for (size_t i = 0; i < rows.size(); ++i)
        ys.push_back(ys.back() + rowH);

    p.fillRect(QRect(xs.front(), ys[0], xs.back() - xs.front(), headH), kHeader);
    const QFont headFont = sansFont(15, true);
    for (int c = 0; c < 4; ++c)
        centredText(p, QRect(xs[size_t(c)], ys[0], xs[size_t(c) + 1] - xs[size_t(c)], headH), heads[c], headFont,
                    Qt::white);

    // The type names use a bold monospaced face at 15 pixels, built once by an immediately invoked
    // lambda.
    const QFont typeFont = [] {
        QFont f(QStringLiteral("Liberation Mono"));
        f.setPixelSize(15);
        f.setBold(true);
        return f;
    }();
    const QFont numFont = sansFont(16);
    for (size_t r = 0; r < rows.size(); ++r) {
        // A full-width strip used only for the row background; the text is placed per cell below.
        const QRect line(xs.front(), ys[r + 1], xs.back() - xs.front(), rowH);
        // The logical type is highlighted; the other rows alternate.
        if (r == 0)
            p.fillRect(line, QColor(255, 236, 170));
        else if (r % 2 == 0)
            p.fillRect(line, QColor(242, 245, 251));
        const Row &row = rows[r];
        const QString cells[4] = {row.type, row.size, row.min, row.max};
        for (int c = 0; c < 4; ++c) {
            const QRect cell(xs[size_t(c)], ys[r + 1], xs[size_t(c) + 1] - xs[size_t(c)], rowH);
            const QColor colour = c == 0 ? kHeader.darker(120) : kInk;
            // The font is copied so that bolding it for the first row leaves the shared fonts
            // unchanged.
            QFont f = c == 0 ? typeFont : numFont;
            if (r == 0 && c > 0)
                f.setBold(true);
            centredText(p, cell, cells[c], f, colour);
        }
    }
    // Rules come after all row fills and text so the grid lines are not painted over.
    rules(p, xs, ys, kRule);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kHeader, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(xs.front(), ys.front(), xs.back() - xs.front(), ys.back() - ys.front()));
    p.restore();

    // The footnote fills the space below the table: it starts 4 pixels under ys.back() = 335 and
    // is 379 - 335 - 6 = 38 pixels tall.
    const QRect note(margin, ys.back() + 4, W - 2 * margin, H - ys.back() - 6);
    p.setFont(sansFont(13, false, true));
    p.setPen(kInk);
    // This line explains the asterisks appended to the minimum values in the float and double
    // rows.
    p.drawText(note, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("* най-малкото положително нормализирано число"));
    return img;
}

}  // namespace pg
