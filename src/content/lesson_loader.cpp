#include "content/lesson.h"
#include "content/numbers.h"

#include <QResource>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace content {
namespace {

const QString kRoot = QStringLiteral(":/lesson/");

// The bytes of a packaged file. The material is packaged uncompressed, so they are
// read where the program's image holds them, without a file object or a copy.
QByteArray packagedBytes(const QString &name)
{
    const QResource resource(kRoot + name);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

// A packaged text with CR LF line breaks; one final line break of the file is dropped.
QString readText(const QString &name)
{
    const QString utf8 = QString::fromUtf8(packagedBytes(name));
    // One pass: every line break becomes CR LF, other CRs go.
    QString text(utf8.size() + utf8.count(QLatin1Char('\n')), Qt::Uninitialized);
    QChar *out = text.data();
    for (const QChar c : utf8) {
        if (c == QLatin1Char('\n'))
            *out++ = QLatin1Char('\r');
        if (c != QLatin1Char('\r'))
            *out++ = c;
    }
    text.truncate(out - text.constData());
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text;
}

// A packaged text read as one entry per line.
QStringList readLines(const QString &name)
{
    const QString text = readText(name);
    if (text.isEmpty())
        return {};
    return text.split(QLatin1String("\r\n"));
}

QStringList toStrings(const QJsonValue &value)
{
    QStringList result;
    for (const QJsonValue &item : value.toArray())
        result.append(item.toString());
    return result;
}

std::vector<PictureEntry> toPictures(const QJsonValue &value)
{
    std::vector<PictureEntry> result;
    for (const QJsonValue &item : value.toArray()) {
        const QJsonObject o = item.toObject();
        const QString file = o.value(QLatin1String("file")).toString();
        result.push_back({o.value(QLatin1String("number")).toInt(),
                          file.isEmpty() ? QString() : kRoot + QLatin1String("pictures/") + file,
                          QSize(o.value(QLatin1String("pixelWidth")).toInt(),
                                o.value(QLatin1String("pixelHeight")).toInt()),
                          QSize(o.value(QLatin1String("boxWidth")).toInt(),
                                o.value(QLatin1String("boxHeight")).toInt())});
    }
    return result;
}

QJsonObject readIndex() { return QJsonDocument::fromJson(packagedBytes(QStringLiteral("index.json"))).object(); }

}  // namespace

int ReadSwitch(const RegisterList &switches, int n)
{
    return static_cast<int>(ReadNumber(switches.at(n).left(1)));
}

int Lesson::ReadSwitch(int n) const { return content::ReadSwitch(SwitchList, n); }

Lesson loadLesson()
{
    const QJsonObject index = readIndex();
    Lesson lesson;

    lesson.Plan_Urok = readLines(QStringLiteral("plan.txt"));

    QStringList points{readText(QStringLiteral("points/0.txt"))};
    for (int j = 1; j <= 3; ++j)
        points.append(readText(QStringLiteral("points/%1.txt").arg(j)));
    for (int j = 4; j <= 9; ++j)
        points.append(QStringLiteral("    \r\n"));
    points.append(QString());
    while (points.size() < 24)
        points.append(QStringLiteral("Text1"));
    lesson.Podtochki = points;

    QStringList info{QString()};
    for (int k = 1; k <= 9; ++k)
        info.append(readText(QStringLiteral("info/%1.txt").arg(k)));
    lesson.Dopyln_M = info;
    for (int k = 1; k <= 3; ++k)
        lesson.AuthorsTexts[k] = readText(QStringLiteral("authors/%1.txt").arg(k));

    const QStringList terms = readLines(QStringLiteral("glossary/names.txt"));
    lesson.glos_All = QStringList{index.value(QLatin1String("glossaryHeading")).toString()} + terms;
    QStringList definitions{QStringLiteral("Text1")};
    for (int k = 1; k <= terms.size(); ++k)
        definitions.append(readText(QStringLiteral("glossary/%1.txt").arg(k)));
    while (definitions.size() < 24)
        definitions.append(QStringLiteral("Text1"));
    lesson.Glos = definitions;

    const QJsonArray wremena = index.value(QLatin1String("wremena")).toArray();
    for (int i = 0; i < 7; ++i)
        lesson.Wremena[i] = toStrings(wremena.at(i));
    lesson.Wremena[4] = lesson.Wremena[4].entries() + readLines(QStringLiteral("tasks/levels.txt"));
    lesson.Wremena[6] = lesson.Wremena[6].entries() + readLines(QStringLiteral("tasks/kinds.txt"));

    lesson.Uslowie_L[0] = toStrings(index.value(QLatin1String("taskIndex")));
    for (int t = 1; t < static_cast<int>(lesson.Uslowie_L.size()); ++t) {
        if (QResource(kRoot + QStringLiteral("tasks/%1.txt").arg(t)).isValid())
            lesson.Uslowie_L[t] = readLines(QStringLiteral("tasks/%1.txt").arg(t));
    }
    const QJsonArray rows = index.value(QLatin1String("rowNumbers")).toArray();
    for (int i = 0; i < 3; ++i)
        lesson.Redowe_L[i] = toStrings(rows.at(i));
    lesson.List_Font = toStrings(index.value(QLatin1String("fontSizes")));

    const QJsonArray pictureIndex = index.value(QLatin1String("pictureIndex")).toArray();
    for (int i = 0; i < 4; ++i)
        lesson.Spi_GR[i] = toStrings(pictureIndex.at(i));
    lesson.pictures = PictureStore(toPictures(index.value(QLatin1String("pictures"))),
                                   toPictures(index.value(QLatin1String("extraPictures"))));

    lesson.StateList = toStrings(index.value(QLatin1String("stateList")));
    lesson.ServiceList = toStrings(index.value(QLatin1String("serviceList")));
    lesson.PlanOrderList = QStringList{index.value(QLatin1String("planOrderHeading")).toString()};
    lesson.SwitchList = toStrings(index.value(QLatin1String("switchList")));
    lesson.AppearanceList = toStrings(index.value(QLatin1String("appearanceList")));
    lesson.AnswerList = toStrings(index.value(QLatin1String("answerList")));
    return lesson;
}

}  // namespace content
