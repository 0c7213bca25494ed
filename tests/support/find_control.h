#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// A window's control (widget, action, menu or timer) by its object name. A missing
// control fails the test and gives nullptr.
template <class T>
T *findControl(const QWidget &window, const QString &objectName)
{
    T *control = window.findChild<T *>(objectName);
    if (control == nullptr)
        ADD_FAILURE() << "no control named " << objectName.toStdString() << " in " << window.objectName().toStdString();
    return control;
}
