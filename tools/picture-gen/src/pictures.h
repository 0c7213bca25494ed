// Every picture of the lesson, drawn from scratch with QPainter.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>

namespace pg {

// Who a portrait shows and how the likeness looks.
struct Likeness {
    enum class Hair { Receding, Short, Wig, ClassicCurls, Swept };
    enum class Beard { None, Full, Classic, Whiskers };
    enum class Dress { Toga, BaroqueCoat, VictorianCoat, Suit };

    QString name;  // caption, in Bulgarian
    Hair hair = Hair::Short;
    Beard beard = Beard::None;
    bool moustache = false;
    Dress dress = Dress::Suit;
    qreal hairTone = 0.25;  // 0 black .. 1 white (photograph and engraving)
    qreal beardTone = 0.3;
    qreal age = 0.5;  // 0 young .. 1 old: lines on the face
    quint32 seed = 1;
};

// Portraits (portraits.cpp, on the figure model of figure.cpp).
QImage drawBust(int width, int height, const Likeness &who);
QImage drawEngraving(int width, int height, const Likeness &who);
QImage drawPhotograph(int width, int height, const Likeness &who);

// Tables and the lettered grid (tables.cpp).
QImage drawGrid();        // 2
QImage drawLogicTable();  // 3
QImage drawTypesTable();  // 13

// Scenes (paradox.cpp, laboratory.cpp, balcony.cpp).
QImage drawParadox();     // 4, the barber paradox
QImage drawLaboratory();  // 6
QImage drawBalcony();     // 9

// Diagram and emblem (diagrams.cpp).
QImage drawCircuit();            // 7, for the GIF
QVector<QRgb> circuitPalette();  // the fixed palette it is quantised to
QImage drawSponsor();

// The logic gates in both usual forms (gates.cpp).
QImage drawGates();        // 14
QImage drawNandCircuit();  // 15, a circuit of И-НЕ gates

}  // namespace pg
