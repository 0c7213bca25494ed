// picture-gen: draws the illustrations of the lesson "Булеви функции. Базис"
// and the sponsor's picture, and writes them as JPEG files and one GIF87a.
//
// Usage: picture-gen OUTPUT_DIR [NAME...]
// With names (such as "7.gif" or "sponsor.jpg") only those files are written.

#include "canvas.h"
#include "gif87a_writer.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <cstdio>
#include <functional>
#include <vector>

using namespace pg;

namespace {

// Each entry pairs a file name with the size its picture must have and a callback that draws it.
// `main` checks that size twice: against the drawn image before saving, and against the file after
// reading it back.
struct Output {
    QString file;
    QSize size;
    std::function<QImage()> draw;
};

// Sets only the fields every portrait needs. `hairTone`, `beardTone` and `moustache` keep their
// `Likeness` defaults unless the caller assigns them afterwards, as `outputs` does for several
// sitters.
Likeness person(const QString &name, Likeness::Hair hair, Likeness::Beard beard, Likeness::Dress dress, qreal age,
                quint32 seed)
{
    Likeness l;
    l.name = name;
    l.hair = hair;
    l.beard = beard;
    l.dress = dress;
    l.age = age;
    l.seed = seed;
    return l;
}

// Lists every file in the order they are written. Portrait lambdas capture their `Likeness` by
// value (`[=]`), so they stay valid after these locals go out of scope. The portrait drawers get
// their width and height from the lambda, which repeats the entry's size. The other drawers choose
// their own size, so the stored size only checks them.
std::vector<Output> outputs()
{
    using H = Likeness::Hair;
    using B = Likeness::Beard;
    using D = Likeness::Dress;

    Likeness leibniz = person(QStringLiteral("Готфрид Лайбниц"), H::Wig, B::None, D::BaroqueCoat, 0.5, 8);
    Likeness aristotle = person(QStringLiteral("Аристотел"), H::ClassicCurls, B::Classic, D::Toga, 0.7, 7);
    Likeness deMorgan = person(QStringLiteral("Огъстъс де Морган"), H::Receding, B::None, D::VictorianCoat, 0.7, 9);
    // Replaces the `Likeness` default of 0.25.
    deMorgan.hairTone = 0.3;
    Likeness shannon = person(QStringLiteral("Клод Шанън"), H::Short, B::None, D::Suit, 0.3, 4);
    shannon.hairTone = 0.22;
    Likeness boole = person(QStringLiteral("Джордж Бул"), H::Short, B::Whiskers, D::VictorianCoat, 0.3, 2);
    boole.hairTone = 0.2;
    boole.beardTone = 0.22;
    Likeness peirce = person(QStringLiteral("Чарлз Пирс"), H::Swept, B::Full, D::VictorianCoat, 0.6, 10);
    peirce.hairTone = 0.28;
    peirce.beardTone = 0.3;
    peirce.moustache = true;

    return {
        {QStringLiteral("1.jpg"), {225, 306}, [=] { return drawBust(225, 306, leibniz); }},
        {QStringLiteral("2.jpg"), {334, 234}, [] { return drawGrid(); }},
        {QStringLiteral("3.jpg"), {606, 168}, [] { return drawLogicTable(); }},
        {QStringLiteral("4.jpg"), {352, 171}, [] { return drawParadox(); }},
        {QStringLiteral("5.jpg"), {178, 246}, [=] { return drawEngraving(178, 246, deMorgan); }},
        {QStringLiteral("6.jpg"), {294, 317}, [] { return drawLaboratory(); }},
        {QStringLiteral("7.gif"), {289, 145}, [] { return drawCircuit(); }},
        {QStringLiteral("8.jpg"), {252, 300}, [=] { return drawBust(252, 300, aristotle); }},
        {QStringLiteral("9.jpg"), {248, 286}, [] { return drawBalcony(); }},
        {QStringLiteral("10.jpg"), {152, 165}, [=] { return drawPhotograph(152, 165, shannon); }},
        {QStringLiteral("11.jpg"), {90, 109}, [=] { return drawEngraving(90, 109, boole); }},
        {QStringLiteral("12.jpg"), {191, 231}, [=] { return drawEngraving(191, 231, peirce); }},
        {QStringLiteral("13.jpg"), {526, 379}, [] { return drawTypesTable(); }},
        {QStringLiteral("14.jpg"), {420, 330}, [] { return drawGates(); }},
        {QStringLiteral("15.jpg"), {300, 220}, [] { return drawNandCircuit(); }},
        {QStringLiteral("sponsor.jpg"), {181, 194}, [] { return drawSponsor(); }},
    };
}

}  // namespace

int main(int argc, char **argv)
{
    // With no platform set, the offscreen platform lets the tool run without a display. A value
    // the caller already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    // A first argument starting with '-' (such as "-h") is treated as a request for usage, not as
    // a directory. Usage errors exit with 2 and other failures with 1.
    if (args.size() < 2 || args.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: picture-gen OUTPUT_DIR [NAME...]\n");
        return 2;
    }
    const QDir dir(args.at(1));
    // `mkpath` also succeeds when the directory already exists, so reruns into the same directory
    // work.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "picture-gen: cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }
    // Names are compared exactly with `Output::file`, and an empty list selects every file. For
    // example, "picture-gen out 7.gif sponsor.jpg" writes just those two. A name that matches no
    // entry is silently ignored.
    const QStringList only = args.mid(2);

    int failures = 0;
    // The loop does not stop at a failure, so every selected file gets a status line and the exit
    // code reflects all of them.
    for (const Output &o : outputs()) {
        if (!only.isEmpty() && !only.contains(o.file))
            continue;
        const QImage image = o.draw();
        const QString path = dir.filePath(o.file);
        // A picture drawn at the wrong size is never saved and is reported as FAILED.
        bool ok = image.size() == o.size;
        if (ok) {
            // Only names ending in ".gif" go to the GIF writer, with the fixed palette of the
            // circuit diagram. Every other file is saved as JPEG with the value 90.
            ok = o.file.endsWith(QStringLiteral(".gif")) ? saveGif87a(image, circuitPalette(), path)
                                                         : saveJpeg(image, path, 90);
        }
        // Read the file back: it must decode at the size it was drawn.
        if (ok)
            ok = QImageReader(path).size() == o.size && !QImage(path).isNull();
        // `%-12s` pads the name so the columns line up, for example "7.gif        289x145 ok".
        std::printf("%-12s %dx%d %s\n", qPrintable(o.file), o.size.width(), o.size.height(), ok ? "ok" : "FAILED");
        if (!ok)
            ++failures;
    }
    // Exits with 1 if any selected file failed.
    return failures == 0 ? 0 : 1;
}
