#include "content/lesson.h"
#include "content/numbers.h"
#include "content/packaged_material.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace content {
namespace {

const QString kRoot = QStringLiteral(":/lesson/");

// A string of the packaged material, taken where the program's image holds it.
QString inPlace(std::u16string_view text)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}

// The packaged text of that name, or none when the material has no such file.
const PackagedText *findText(const QString &name)
{
    const std::u16string_view wanted(reinterpret_cast<const char16_t *>(name.utf16()),
                                     static_cast<std::size_t>(name.size()));
    // The texts come sorted by name.
    const auto texts = packagedTexts();
    const auto before = [](const PackagedText &packaged, std::u16string_view name) { return packaged.name < name; };
    const auto at = std::lower_bound(texts.begin(), texts.end(), wanted, before);
    return at != texts.end() && at->name == wanted ? &*at : nullptr;
}

// A packaged text with CR LF line breaks.
QString readText(const QString &name)
{
    const PackagedText *packaged = findText(name);
    return packaged == nullptr ? QString() : inPlace(packaged->text);
}

// A packaged text read as one entry per line.
QStringList readLines(const QString &name)
{
    const PackagedText *packaged = findText(name);
    if (packaged == nullptr || packaged->text.empty())
        return {};
    // Lines end at CR LF. The search is for the LF alone, which QStringView finds
    // many characters at a time; a lone CR or LF stays in its line.
    const std::u16string_view text = packaged->text;
    const QStringView view(text.data(), static_cast<qsizetype>(text.size()));
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype lf = view.indexOf(QChar(u'\n')); lf >= 0; lf = view.indexOf(QChar(u'\n'), lf + 1)) {
        if (lf == start || view.at(lf - 1) != u'\r')
            continue;
        lines.append(inPlace(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(lf - 1 - start))));
        start = lf + 1;
    }
    lines.append(inPlace(text.substr(static_cast<std::size_t>(start))));
    return lines;
}

// A list of the lesson's index by its path ("wremena/2"); empty when there is none.
QStringList indexList(std::u16string_view name)
{
    for (const PackagedList &list : packagedIndex()) {
        if (list.name != name)
            continue;
        QStringList entries;
        entries.reserve(static_cast<qsizetype>(list.entries.size()));
        for (const std::u16string_view entry : list.entries)
            entries.append(inPlace(entry));
        return entries;
    }
    return {};
}

QString indexText(std::u16string_view name) { return indexList(name).value(0); }

// The index's list of lists, one list per entry.
template <std::size_t N>
void readListOfLists(std::u16string_view name, std::array<RegisterList, N> &lists)
{
    for (std::size_t i = 0; i < N; ++i) {
        std::u16string path(name);
        path += u'/';
        for (const char digit : std::to_string(i))
            path += static_cast<char16_t>(digit);
        lists[i] = indexList(path);
    }
}

std::vector<PictureEntry> readPictures(const std::u16string &list)
{
    const QStringList numbers = indexList(list + u"/number");
    const QStringList files = indexList(list + u"/file");
    const QStringList pixelWidths = indexList(list + u"/pixelWidth");
    const QStringList pixelHeights = indexList(list + u"/pixelHeight");
    const QStringList boxWidths = indexList(list + u"/boxWidth");
    const QStringList boxHeights = indexList(list + u"/boxHeight");
    const QStringList descriptions = indexList(list + u"/description");
    std::vector<PictureEntry> result;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const QString file = files.value(i);
        result.push_back({numbers.at(i).toInt(), file.isEmpty() ? QString() : kRoot + QLatin1String("pictures/") + file,
                          QSize(pixelWidths.value(i).toInt(), pixelHeights.value(i).toInt()),
                          QSize(boxWidths.value(i).toInt(), boxHeights.value(i).toInt()), descriptions.value(i)});
    }
    return result;
}

}  // namespace

int ReadSwitch(const RegisterList &switches, int n) { return static_cast<int>(ReadNumber(switches.at(n).left(1))); }

int Lesson::ReadSwitch(int n) const { return content::ReadSwitch(SwitchList, n); }

Lesson loadLesson()
{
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
    lesson.glos_All = QStringList{indexText(u"glossaryHeading")} + terms;
    QStringList definitions{QStringLiteral("Text1")};
    for (int k = 1; k <= terms.size(); ++k)
        definitions.append(readText(QStringLiteral("glossary/%1.txt").arg(k)));
    while (definitions.size() < 24)
        definitions.append(QStringLiteral("Text1"));
    lesson.Glos = definitions;

    readListOfLists(u"wremena", lesson.Wremena);
    lesson.Wremena[wremena::Levels] =
        lesson.Wremena[wremena::Levels].entries() + readLines(QStringLiteral("tasks/levels.txt"));
    lesson.Wremena[wremena::Kinds] =
        lesson.Wremena[wremena::Kinds].entries() + readLines(QStringLiteral("tasks/kinds.txt"));

    lesson.Uslowie_L[0] = indexList(u"taskIndex");
    for (int t = 1; t < static_cast<int>(lesson.Uslowie_L.size()); ++t) {
        if (findText(QStringLiteral("tasks/%1.txt").arg(t)) != nullptr)
            lesson.Uslowie_L[t] = readLines(QStringLiteral("tasks/%1.txt").arg(t));
    }
    readListOfLists(u"rowNumbers", lesson.Redowe_L);
    lesson.List_Font = indexList(u"fontSizes");

    readListOfLists(u"pictureIndex", lesson.Spi_GR);
    lesson.pictures = PictureStore(readPictures(u"pictures"), readPictures(u"extraPictures"));

    lesson.StateList = indexList(u"stateList");
    lesson.ServiceList = indexList(u"serviceList");
    lesson.PlanOrderList = QStringList{indexText(u"planOrderHeading")};
    lesson.SwitchList = indexList(u"switchList");
    lesson.AppearanceList = indexList(u"appearanceList");
    lesson.AnswerList = indexList(u"answerList");
    return lesson;
}

bool taskRowsStoredScrambled() { return indexText(u"taskRowsScrambled") == QLatin1String("1"); }

}  // namespace content
