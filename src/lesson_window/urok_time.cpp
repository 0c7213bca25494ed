// The lesson window at work: choosing plan points, showing the plan clock (the
// reading-time countdown with its two ribbons), and the full-size view of the preview picture.

#include "content/numbers.h"
#include "content/ticks.h"
#include "lesson_window/urok.h"
#include "platform/steady_clock.h"
#include "toolkit/announce.h"
#include "toolkit/picture_box.h"
#include "toolkit/progress_label.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

namespace lesson_window {
namespace {

// Moves a bar to a new left and width (or top and height), keeping the rest of its rectangle.
void setHorizontal(QWidget *bar, double left, double width)
{
    const QRectF r = toolkit::geometryTwips(bar);
    toolkit::setGeometryTwips(bar, {left, r.top(), width, r.height()});
}

void setVertical(QWidget *bar, double top, double height)
{
    const QRectF r = toolkit::geometryTwips(bar);
    toolkit::setGeometryTwips(bar, {r.left(), top, r.width(), height});
}

}  // namespace

const QString Urok::kTasksUnlocked = QStringLiteral("Менюто „Задачи/Речник“ е отключено");

const QString Urok::kPlanRibbonHint = QStringLiteral(
    " Лявата (зелената) част представя какъв материал от плана е преминат, а дясната (червената) оставащият ");

void Urok::ShowPlanPoint()
{
    const int row = List_Ur0->currentRow();
    if (!clock_.ShowPlanPoint(row, clientTwips().height()))
        return;
    showPlanEntry(row);
    showClock();
}

void Urok::showPlanEntry(int row)
{
    const int entry = clock_.planEntryOfRow(row);
    if (entry >= 0)
        Text_U[1]->setPlainText(lesson_.Podtochki.at(entry));
    announceContent();
    showListPicture(content::picture_index::Plan, std::max(entry, 0));
}

void Urok::Timer1_Timer()
{
    // Ticks between the seconds only count; the window has nothing new to show then.
    if (clock_.Timer1_Timer())
        showClock();
    else
        followLessonClock();
}

void Urok::onTimer1()
{
    // The first tick after a wake may come early to keep step; the rest are 100 ms apart.
    if (Timer1->interval() != content::kTickMs)
        Timer1->setInterval(content::kTickMs);
    Timer1_Timer();
}

void Urok::startLessonClock()
{
    clock_.startLessonClock();
    Timer1->stop();
    showClock();
}

void Urok::stopLessonClock()
{
    clock_.stopLessonClock();
    followLessonClock();
}

void Urok::followLessonClock()
{
    if (!clock_.timerAwake())
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start(clock_.firstTickIn());
}

void Urok::showClock()
{
    Shape_Lenta[0]->setVisible(clock_.pointBarsShown());
    Shape_Lenta[1]->setVisible(clock_.pointBarsShown());
    Shape_Lenta[2]->setVisible(clock_.planRemainingShown());
    Shape_Lenta[3]->setVisible(clock_.planDoneShown());
    mnu_Wyprosi->setEnabled(!clock_.tasksLocked());
    if (clock_.hasPointRibbon())
        speakPointRibbon();
    if (clock_.planRibbonExplained() && Label_U[1]->toolTip() != kPlanRibbonHint) {
        Label_U[1]->setToolTip(kPlanRibbonHint);
        Label_U[1]->setAccessibleDescription(kPlanRibbonHint);
    }
    const int read = clock_.pointsRead();
    const int count = clock_.pointCount();
    toolkit::setProgress(Label_U[1], read, count, QStringLiteral("прочетени %1 от %2 точки").arg(read).arg(count));
    List_Ur0->setEnabled(!clock_.planListLocked());
    followLessonClock();
}

void Urok::pointRibbonStepped()
{
    drawPointRibbon();
    speakPointRibbon();
}

void Urok::planRibbonStepped()
{
    // The remaining part that has just run out is hidden before it is drawn.
    Shape_Lenta[2]->setVisible(clock_.planRemainingShown());
    drawPlanRibbon();
}

void Urok::tasksUnlocked()
{
    mnu_Wyprosi->setEnabled(true);
    toolkit::announce(this, kTasksUnlocked);
}

void Urok::speakPointRibbon()
{
    const int left = std::max(clock_.pointSeconds(clock_.chosenPoint()), 0);
    const QString text = left >= 60 ? QStringLiteral("остават %1 мин %2 с").arg(left / 60).arg(left % 60)
                                    : QStringLiteral("остават %1 с").arg(left);
    toolkit::setProgress(Label_U[2], left, std::max(clock_.pointBudget(), left), text);
}

void Urok::announceContent()
{
    const QString text = Text_U[1]->toPlainText().trimmed();
    if (isVisible() && !text.isEmpty())
        toolkit::announce(this, text);
}

void Urok::drawPointRibbon()
{
    const RibbonGeometry &ribbons = clock_.ribbons();
    const QRectF remaining = toolkit::geometryTwips(Shape_Lenta[0]);
    setVertical(Shape_Lenta[0], remaining.top(), ribbons.PointRemainingHeight);
    setVertical(Shape_Lenta[1], ribbons.PointElapsedTop, ribbons.PointElapsedHeight);
}

void Urok::drawPlanRibbon()
{
    const RibbonGeometry &ribbons = clock_.ribbons();
    setHorizontal(Shape_Lenta[2], ribbons.PlanRemainingLeft, ribbons.PlanRemainingWidth);
    const QRectF done = toolkit::geometryTwips(Shape_Lenta[3]);
    setHorizontal(Shape_Lenta[3], done.left(), ribbons.PlanDoneWidth);
}

void Urok::rescaleRibbons(QSizeF client)
{
    // The ribbons always span their labels: after a resize they are computed
    // for the new size from the progress made so far, and drawn at once.
    clock_.rescaleRibbons(client);
    drawPlanRibbon();
    if (clock_.hasPointRibbon())
        drawPointRibbon();
}

void Urok::Picture_Ur_Click()
{
    if (ShownPictureNumber < 1 || !ShownPictureSource) {
        toolkit::announce(this, toolkit::PictureBox::kNothingToOpen);
        return;
    }
    const bool opened = openFullSize({.source = *ShownPictureSource,
                                      .number = static_cast<int>(ShownPictureNumber),
                                      .previewTwips = toolkit::geometryTwips(Picture_Ur0).size(),
                                      .heightMargin = 100,
                                      .roundWidth = true});
    if (!opened)
        toolkit::announce(this, toolkit::PictureBox::kShownWhole);
}

bool Urok::showTaskPicture(content::PictureSource source, int number, QSizeF previewTwips)
{
    return openFullSize(
        {.source = source, .number = number, .previewTwips = previewTwips, .heightMargin = 150, .roundWidth = false});
}

bool Urok::openFullSize(FullSizeRequest request)
{
    if (!fullSize_)
        fullSize_ = new Urok_Gra(this);
    request.store = &lesson_.pictures;
    return ShowFullSize(*fullSize_, request);
}

}  // namespace lesson_window
