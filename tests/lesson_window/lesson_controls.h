/*
 * Gathers the lesson window's controls, actions and plan menu by looking each one up by object
 * name, so tests can use them by the lesson's own names. controlsOf builds a fresh set on every
 * call, so each lookup sees the window as it is then.
 */
#pragma once

#include "support/find_control.h"
#include "toolkit/choice_list.h"
#include "toolkit/picture_box.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <array>

// The lesson window's controls by their lesson names, found by their object names.
struct LessonControls {
    explicit LessonControls(const QWidget &urok)
        : Picture_Ur0(findControl<toolkit::PictureBox>(urok, QStringLiteral("Picture_Ur(0)"))),
          List_Ur0(findControl<toolkit::ChoiceList>(urok, QStringLiteral("List_Ur(0)"))),
          Timer1(findControl<QTimer>(urok, QStringLiteral("Timer1"))),
          Izhod(findControl<QAction>(urok, QStringLiteral("Izhod"))),
          mnu_Fokus(findControl<QAction>(urok, QStringLiteral("mnu_Fokus"))),
          mnu_Cwqt(findControl<QAction>(urok, QStringLiteral("mnu_Cwqt"))),
          mnu_Wyprosi(findControl<QAction>(urok, QStringLiteral("mnu_Wyprosi"))),
          mnu_Sydyrv_plan(findControl<QMenu>(urok, QStringLiteral("mnu_Sydyrv_plan")))
    {
        for (int k = 0; k < 2; ++k)
            Text_U[k] = findControl<QPlainTextEdit>(urok, QStringLiteral("Text_U(%1)").arg(k));
        for (int k = 0; k < 4; ++k) {
            Label_U[k] = findControl<QLabel>(urok, QStringLiteral("Label_U(%1)").arg(k));
            Shape_Lenta[k] = findControl<QFrame>(urok, QStringLiteral("Shape_Lenta(%1)").arg(k));
        }
        // Slot 0 of Sydyrv_pla, and likewise of awtori, is never filled, so each index matches the
        // number in the name.
        for (int k = 1; k <= 9; ++k)
            Sydyrv_pla[k] = findControl<QAction>(urok, QStringLiteral("Sydyrv_pla(%1)").arg(k));
        for (int k = 1; k <= 3; ++k)
            awtori[k] = findControl<QAction>(urok, QStringLiteral("awtori(%1)").arg(k));
    }

    // Only Text_U(0) and Text_U(1) are looked up here.
    std::array<QPlainTextEdit *, 2> Text_U{};  // Text_U(2) is built later: Urok::transferBox()
    std::array<QLabel *, 4> Label_U{};
    toolkit::PictureBox *Picture_Ur0;
    toolkit::ChoiceList *List_Ur0;  // the plan list
    std::array<QFrame *, 4> Shape_Lenta{};
    QTimer *Timer1;
    QAction *Izhod;
    QAction *mnu_Fokus;
    QAction *mnu_Cwqt;
    QAction *mnu_Wyprosi;
    QMenu *mnu_Sydyrv_plan;
    std::array<QAction *, 10> Sydyrv_pla{};  // 1..9
    std::array<QAction *, 4> awtori{};       // 1..3
};

// Returned by value, so the tests repeat the lookups on every call.
inline LessonControls controlsOf(const QWidget &urok) { return LessonControls(urok); }
