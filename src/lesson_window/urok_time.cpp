// The lesson window at work: choosing plan points, the reading-time countdown
// with its two ribbons, and the full-size view of the preview picture.

#include "content/numbers.h"
#include "lesson_window/urok.h"
#include "platform/steady_clock.h"
#include "toolkit/announce.h"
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

constexpr int kTickMs = 100;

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
    if (lesson_.ReadSwitch(10) == 0)
        return;
    const int row = List_Ur0->currentRow();
    if (row < 0)
        return;
    const int n = lesson_.Plan_Urok.count() - 1;
    const int k = std::min(row + 1, kMaxPoints);
    PointSeconds[0] = k;

    const QString chosen = List_Ur0->item(row)->text();
    int matched = 0;
    for (int j = 0; j <= n; ++j) {
        if (lesson_.Plan_Urok.at(j).right(chosen.size()) == chosen) {
            matched = j;
            Text_U[1]->setPlainText(lesson_.Podtochki.at(j));
        }
    }
    announceContent();
    showListPicture(3, matched);

    if (PointDone[k] == 0) {
        const int budget = lesson_.ReadSwitch(18) == 0
                               ? static_cast<int>(content::ToWhole(content::ReadNumber(lesson_.Wremena[2].at(k))))
                               : PointSeconds[k];
        PointSeconds[k] = budget;
        PointBudget = budget;
        ResetPointRibbon(ribbons, layout_, clientTwips().height(), PointBudget);
    }
    speakPointRibbon(k);
    if (lesson_.ReadSwitch(17) == 0)
        List_Ur0->setEnabled(false);
    wakeLessonClock();
}

void Urok::Timer1_Timer()
{
    ++TickCount;
    if (TickCount % 10 == 0)
        TimeStep();
    // Nothing left to count: the timer sleeps, anchored at this tick.
    if (Timer1->isActive() && !lessonTickHasWork()) {
        Timer1->stop();
        clockOrigin_ = platform::steadyMilliseconds() - kTickMs * TickCount;
    }
}

void Urok::onTimer1()
{
    // The first tick after a wake may come early to keep step; the rest are 100 ms apart.
    if (Timer1->interval() != kTickMs)
        Timer1->setInterval(kTickMs);
    Timer1_Timer();
}

bool Urok::lessonTickHasWork() const
{
    if (PointSeconds[0] == 0)
        return false;
    const int p = List_Ur0->currentRow() + 1;
    if (p < 1 || p > kMaxPoints)
        return false;
    if (PointSeconds[p] > 0 || PointDone[p] == 0)
        return true;
    return !Shape_Lenta[0]->isHidden() || !Shape_Lenta[1]->isHidden() || !List_Ur0->isEnabled();
}

void Urok::startLessonClock()
{
    clockRunning_ = true;
    clockOrigin_ = platform::steadyMilliseconds() - kTickMs * TickCount;
    Timer1->stop();
    if (lessonTickHasWork())
        Timer1->start(kTickMs);
}

void Urok::stopLessonClock()
{
    clockRunning_ = false;
    Timer1->stop();
}

void Urok::wakeLessonClock()
{
    if (!clockRunning_ || Timer1->isActive() || !lessonTickHasWork())
        return;
    const qint64 now = platform::steadyMilliseconds();
    const qint64 due = (now - clockOrigin_) / kTickMs;
    // The ticks slept through only counted; a handler driven by hand may be ahead of the clock.
    if (due >= TickCount)
        TickCount = static_cast<long>(due);
    else
        clockOrigin_ = now - kTickMs * TickCount;
    Timer1->start(static_cast<int>(clockOrigin_ + kTickMs * (TickCount + 1) - now));
}

void Urok::TimeStep()
{
    if (PointSeconds[0] == 0)
        return;
    const int p = List_Ur0->currentRow() + 1;
    if (p < 1 || p > kMaxPoints)
        return;
    if (PointSeconds[p] <= 0) {
        // A point chosen without reading time is done at the next second, once,
        // instead of blocking the plan for ever.
        if (PointDone[p] == 0)
            finishPoint(p);
        StopPointRibbon();
        return;
    }
    if (lesson_.ReadSwitch(13) == 1) {
        Shape_Lenta[0]->setVisible(true);
        Shape_Lenta[1]->setVisible(true);
        mnu_Wyprosi->setEnabled(false);
    }
    PointSeconds[p] -= 1;
    stepPointRibbon(ribbons);
    drawPointRibbon();
    speakPointRibbon(p);
    if (PointSeconds[p] == 0)
        finishPoint(p);
}

void Urok::finishPoint(int p)
{
    PointSeconds[p] = 0;
    PointDone[p] = 1;
    PointDone[0] -= 1;
    const bool tasksWereLocked = !mnu_Wyprosi->isEnabled();
    if (PointDone[0] == 0)
        mnu_Wyprosi->setEnabled(true);
    if (lesson_.ReadSwitch(16) == 1)
        mnu_Wyprosi->setEnabled(true);
    if (tasksWereLocked && mnu_Wyprosi->isEnabled())
        toolkit::announce(this, kTasksUnlocked);
    AdvancePlanRibbon();
    const int read = PointCount - PointDone[0];
    toolkit::setProgress(Label_U[1], read, PointCount,
                         QStringLiteral("прочетени %1 от %2 точки").arg(read).arg(PointCount));
}

void Urok::speakPointRibbon(int p)
{
    const int left = std::max(PointSeconds[p], 0);
    const QString text = left >= 60 ? QStringLiteral("остават %1 мин %2 с").arg(left / 60).arg(left % 60)
                                    : QStringLiteral("остават %1 с").arg(left);
    toolkit::setProgress(Label_U[2], left, std::max(PointBudget, left), text);
}

void Urok::announceContent()
{
    const QString text = Text_U[1]->toPlainText().trimmed();
    if (isVisible() && !text.isEmpty())
        toolkit::announce(this, text);
}

void Urok::StopPointRibbon()
{
    Shape_Lenta[0]->setVisible(false);
    Shape_Lenta[1]->setVisible(false);
    List_Ur0->setEnabled(true);
}

void Urok::AdvancePlanRibbon()
{
    if (lesson_.ReadSwitch(19) == 0) {
        Shape_Lenta[2]->setVisible(false);
        Shape_Lenta[3]->setVisible(false);
        return;
    }
    Shape_Lenta[2]->setVisible(true);
    Shape_Lenta[3]->setVisible(true);
    Label_U[1]->setToolTip(kPlanRibbonHint);
    Label_U[1]->setAccessibleDescription(kPlanRibbonHint);
    if (!stepPlanRibbon(ribbons, PointCount))
        return;
    if (ribbons.PlanRemainingWidth == 0)
        Shape_Lenta[2]->setVisible(false);
    drawPlanRibbon();
}

void Urok::drawPointRibbon()
{
    const QRectF remaining = toolkit::geometryTwips(Shape_Lenta[0]);
    setVertical(Shape_Lenta[0], remaining.top(), ribbons.PointRemainingHeight);
    setVertical(Shape_Lenta[1], ribbons.PointElapsedTop, ribbons.PointElapsedHeight);
}

void Urok::drawPlanRibbon()
{
    setHorizontal(Shape_Lenta[2], ribbons.PlanRemainingLeft, ribbons.PlanRemainingWidth);
    const QRectF done = toolkit::geometryTwips(Shape_Lenta[3]);
    setHorizontal(Shape_Lenta[3], done.left(), ribbons.PlanDoneWidth);
}

void Urok::rescaleRibbons(QSizeF client)
{
    // The ribbons always span their labels: after a resize they are computed
    // for the new size from the progress made so far, and drawn at once.
    rescalePlanRibbon(ribbons, layout_, client.width(), PointCount);
    drawPlanRibbon();
    const int chosen = PointSeconds[0];
    if (chosen >= 1 && chosen <= kMaxPoints) {
        rescalePointRibbon(ribbons, layout_, client.height(), PointBudget, PointSeconds[chosen]);
        drawPointRibbon();
    }
}

void Urok::Picture_Ur_Click()
{
    if (ShownPictureNumber < 1 || ShownPictureSource == 0)
        return;
    openFullSize({.source = ShownPictureSource == 1 ? content::PictureSource::Illustrations
                                                    : content::PictureSource::Extras,
                  .number = static_cast<int>(ShownPictureNumber),
                  .previewTwips = toolkit::geometryTwips(Picture_Ur0).size(),
                  .heightMargin = 100,
                  .roundWidth = true});
}

void Urok::showTaskPicture(content::PictureSource source, int number, QSizeF previewTwips)
{
    openFullSize({.source = source, .number = number, .previewTwips = previewTwips, .heightMargin = 150,
                  .roundWidth = false});
}

void Urok::openFullSize(FullSizeRequest request)
{
    if (!fullSize_)
        fullSize_ = new Urok_Gra(this);
    request.store = &lesson_.pictures;
    ShowFullSize(*fullSize_, request);
}

}  // namespace lesson_window
