#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// A window's control by its object name; the test fails (and gets nullptr)
// when the window has no such control.
template <class T>
T *findControl(const QWidget &window, const QString &objectName)
{
    T *control = window.findChild<T *>(objectName);
    if (control == nullptr)
        ADD_FAILURE() << "no control " << objectName.toStdString() << " in " << window.objectName().toStdString();
    return control;
}
