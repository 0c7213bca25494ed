/*
 * Checks the lesson that loadLesson builds against fixed values: its plan, point texts, attribute
 * lists, task index, registers, switches and picture store. The LessonStore fixture loads one
 * Lesson per suite in SetUpTestSuite and frees it in TearDownTestSuite, so its tests share one
 * object and must only read it. The free tests work on their own data. One loads a fresh lesson to
 * watch when pictures decode. Others compare the build's packaged texts and index with the files
 * under LESSON_MATERIAL_DIR, and compare the output of content::fixture::packagedTexts with fixed
 * strings.
 */
#include "content/lesson.h"
#include "content/numbers.h"
#include "content/packaged_material.h"
#include "content/picture_view.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <string_view>
#include <utility>

using namespace content;

// Every LessonStore test reads the same static lesson, so a test that changed it would change what
// later tests in the suite see.
class LessonStore : public ::testing::Test {
protected:
    // Runs once before the suite's first test; the returned lesson is placed on the heap so it
    // outlives each test and is freed only in TearDownTestSuite.
    static void SetUpTestSuite() { lesson = new Lesson(loadLesson()); }
    static void TearDownTestSuite() { delete lesson; }
    static Lesson *lesson;
};
// Stays null until SetUpTestSuite runs, and the tests dereference it without a check.
Lesson *LessonStore::lesson = nullptr;

TEST_F(LessonStore, PlanHasTheTopicAndThreeEntries)
{
    const RegisterList &plan = lesson->Plan_Urok;
    // Index 0 holds the topic and each later index holds one plan point, so three points give four
    // entries.
    ASSERT_EQ(plan.count(), 4);
    EXPECT_EQ(plan.at(0), QStringLiteral("Булеви функции. Базис"));
    EXPECT_EQ(plan.at(1), QStringLiteral("001   1. Булеви функции на 2 променливи"));
    EXPECT_EQ(plan.at(2), QStringLiteral("002   2. Базис"));
    // Only the number prefix of the third entry is fixed; its title may change without breaking
    // this test.
    EXPECT_TRUE(plan.at(3).startsWith(QStringLiteral("003   3. ")));
}

TEST_F(LessonStore, PointTextsAndTheirPlaceholders)
{
    const RegisterList &points = lesson->Podtochki;
    // Entries 1 to 3 are the three points; the register has 24 slots in all, and the ones after
    // the points are checked below.
    ASSERT_EQ(points.count(), 24);
    for (int j = 1; j <= 3; ++j) {
        // Each point starts with four spaces, then its plan entry with the first six characters
        // dropped, then CR LF. For example, "002   2. Базис".mid(6) gives "2. Базис".
        EXPECT_TRUE(
            points.at(j).startsWith(QStringLiteral("    ") + lesson->Plan_Urok.at(j).mid(6) + QStringLiteral("\r\n")))
            << j;
        // The pattern matches an LF after any character other than CR, so every line break inside
        // a point must be CR LF.
        EXPECT_FALSE(points.at(j).contains(QRegularExpression(QStringLiteral("[^\r]\n")))) << "bare LF in point " << j;
    }
    // Slots 4 to 9 hold only the indent and a line break, slot 10 is empty, and slots 11 to 23
    // hold the placeholder Text1.
    for (int j = 4; j <= 9; ++j)
        EXPECT_EQ(points.at(j), QStringLiteral("    \r\n"));
    EXPECT_EQ(points.at(10), QString());
    for (int j = 11; j <= 23; ++j)
        EXPECT_EQ(points.at(j), QStringLiteral("Text1"));
}

TEST_F(LessonStore, AttributeListsHaveTheirHeadersAndCounts)
{
    // w[k] is Wremena list k. Lists 0 and 1 have 40 entries, list 2 has one header and 23 values,
    // lists 3 and 5 hold only a heading, and lists 4 and 6 have 34 entries: entry 0 and then one
    // entry for each of the 33 tasks.
    const auto &w = lesson->Wremena;
    EXPECT_EQ(w[0].count(), 40);
    EXPECT_EQ(w[0].at(0), QStringLiteral(" В"));
    EXPECT_EQ(w[0].at(1), QStringLiteral("5"));
    EXPECT_EQ(w[0].at(2), QStringLiteral("86"));
    EXPECT_EQ(w[0].at(39), QStringLiteral("123"));
    EXPECT_EQ(w[1].count(), 40);
    EXPECT_EQ(w[1].at(3), QStringLiteral("3100"));
    EXPECT_EQ(w[1].at(4), QStringLiteral("3200"));
    EXPECT_EQ(w[1].at(39), QStringLiteral("10200"));
    EXPECT_EQ(w[2].count(), 24);
    EXPECT_EQ(w[2].at(0), QStringLiteral(" Време за разглеждане на точка от урока"));
    EXPECT_EQ(w[2].at(1), QStringLiteral("10"));
    EXPECT_EQ(w[2].at(23), QStringLiteral("54"));
    EXPECT_EQ(w[3].entries(), QStringList{QStringLiteral("      Описание ниво сложност на задачи")});
    EXPECT_EQ(w[4].count(), 34);
    EXPECT_EQ(w[4].at(0), QStringLiteral("0 564"));
    EXPECT_EQ(w[5].entries(), QStringList{QStringLiteral("    Описание тип решение  на задачи")});
    EXPECT_EQ(w[6].count(), 34);
    EXPECT_EQ(w[6].at(0), QStringLiteral("0-р"));
    const QStringList kinds{QStringLiteral("булеви функции"), QStringLiteral("логика"),
                            QStringLiteral("работа с числа"), QStringLiteral("геометрия"),
                            QStringLiteral("биология"),       QStringLiteral("физика")};
    // Each task 1 to 33 must have level 1 or 2 in list 4 and one of the six kinds in list 6.
    for (int t = 1; t <= 33; ++t) {
        EXPECT_TRUE(w[4].at(t) == QStringLiteral("1") || w[4].at(t) == QStringLiteral("2")) << t;
        EXPECT_TRUE(kinds.contains(w[6].at(t))) << t;
    }
}

TEST_F(LessonStore, TaskIndexRowNumbersAndFontSizes)
{
    // Entry 0 of the task index is "15" and entries 1 to 33 name the tasks. Some of them carry a
    // trailing space ("01 "), so readers must trim an entry before turning it into a number.
    const RegisterList &index = lesson->Uslowie_L[0];
    ASSERT_EQ(index.count(), 34);
    EXPECT_EQ(index.at(0), QStringLiteral("15"));
    EXPECT_EQ(index.at(1), QStringLiteral("01 "));
    EXPECT_EQ(index.at(2), QStringLiteral("02 "));
    EXPECT_EQ(index.at(3), QStringLiteral("03"));
    EXPECT_EQ(index.at(33), QStringLiteral("33"));
    // Tasks 1 to 33 each have more than 11 rows, while slots 34 and 35 exist and are empty, so
    // Uslowie_L holds at least 36 lists.
    for (int t = 1; t <= 33; ++t)
        EXPECT_GT(lesson->Uslowie_L[t].count(), 11) << t;
    for (int t = 34; t <= 35; ++t)
        EXPECT_EQ(lesson->Uslowie_L[t].count(), 0) << t;
    // Row numbers for task 7: the list that row_numbers::FirstStatementRow selects gives 2, and
    // Redowe_L[2] gives 11.
    EXPECT_EQ(lesson->Redowe_L[content::row_numbers::FirstStatementRow].at(7), QStringLiteral("2"));
    EXPECT_EQ(lesson->Redowe_L[2].at(7), QStringLiteral("11"));
    // The font list has 16 sizes, from 10 in the first entry to 40 in the last.
    EXPECT_EQ(lesson->List_Font.count(), 16);
    EXPECT_EQ(lesson->List_Font.at(0), QStringLiteral("10"));
    EXPECT_EQ(lesson->List_Font.at(15), QStringLiteral("40"));
}

TEST_F(LessonStore, RegistersStartAsTheLessonExpects)
{
    // content::state and content::service give named indexes into these registers, so a test at an
    // index checks the slot the code reads.
    EXPECT_EQ(lesson->StateList.count(), 6);
    EXPECT_EQ(lesson->StateList.at(content::state::FocusFontSize), QStringLiteral("12"));
    EXPECT_EQ(lesson->ServiceList.count(), 15);
    EXPECT_EQ(lesson->ServiceList.at(0), QStringLiteral("sluvebno - Urok_zad.Uslowie_L(0)"));
    EXPECT_EQ(lesson->ServiceList.at(1), QStringLiteral("pr"));
    EXPECT_EQ(lesson->ServiceList.at(content::service::Version), QStringLiteral("96"));
    EXPECT_EQ(lesson->ServiceList.at(content::service::VersionDate), QStringLiteral("2009/10/28"));
    EXPECT_EQ(lesson->PlanOrderList.count(), 1);

    // Entries 57 and 94 hold one space and entries 58 and 93 are empty, which pins both ends of
    // the empty run between them.
    ASSERT_EQ(lesson->AnswerList.count(), 98);
    EXPECT_EQ(lesson->AnswerList.at(57), QStringLiteral(" "));
    EXPECT_EQ(lesson->AnswerList.at(58), QString());
    EXPECT_EQ(lesson->AnswerList.at(93), QString());
    EXPECT_EQ(lesson->AnswerList.at(94), QStringLiteral(" "));

    // Entry 1 is the font family, and entries 7 and 15 are numeric appearance values stored as
    // text.
    ASSERT_EQ(lesson->AppearanceList.count(), 19);
    EXPECT_EQ(lesson->AppearanceList.at(1), QStringLiteral("Times New Roman"));
    EXPECT_EQ(lesson->AppearanceList.at(7), QStringLiteral("32768"));
    EXPECT_EQ(lesson->AppearanceList.at(15), QStringLiteral("192"));
}

TEST_F(LessonStore, EverySwitchTheLessonReadsStartsOff)
{
    // ReadSwitch turns a switch entry into a number. The test expects 0 for each switch the lesson
    // reads, 1 for entry 30 whose text starts with "1", and 0 for index 41, one past the last of
    // the 41 entries.
    ASSERT_EQ(lesson->SwitchList.count(), 41);
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 31})
        EXPECT_EQ(lesson->ReadSwitch(n), 0) << n;
    EXPECT_EQ(lesson->SwitchList.at(30), QStringLiteral("1 - няма"));
    EXPECT_EQ(lesson->ReadSwitch(30), 1);
    EXPECT_EQ(lesson->ReadSwitch(41), 0);  // past the end
}

TEST_F(LessonStore, PictureIndexListsAndStore)
{
    // Entry 0 of each picture list is a heading, and the numbers after it name pictures; for
    // example, entry 6 of list 0 gives picture 13.
    ASSERT_EQ(lesson->Spi_GR[0].count(), 36);
    EXPECT_EQ(lesson->Spi_GR[0].at(0), QStringLiteral(" речник"));
    EXPECT_EQ(lesson->Spi_GR[0].at(6), QStringLiteral("13"));
    EXPECT_EQ(lesson->Spi_GR[1].at(0), QStringLiteral("задача"));
    EXPECT_EQ(lesson->Spi_GR[1].at(33), QStringLiteral("7"));
    // identifier() is checked here together with the picture lists, against the fixed value
    // "QUARN".
    EXPECT_EQ(lesson->identifier(), QStringLiteral("QUARN"));
    EXPECT_EQ(lesson->Spi_GR[2].at(19), QStringLiteral("6"));
    // Plan points: only point 3 (the logic gates) has a picture.
    ASSERT_EQ(lesson->Spi_GR[3].count(), 21);
    // Spi_GR[3] holds one number per plan slot from 0 to 20; every slot but 3 holds 0 for no
    // picture.
    for (int n = 0; n < 21; ++n)
        EXPECT_EQ(lesson->Spi_GR[3].at(n), n == 3 ? QStringLiteral("14") : QStringLiteral("0")) << n;
    // entry returns null when no picture is stored under the number, so the pointer is checked
    // before use. boxTwips is the size of the picture's box in twips.
    const PictureEntry *thirteen = lesson->pictures.entry(PictureSource::Illustrations, 13);
    ASSERT_NE(thirteen, nullptr);
    EXPECT_EQ(thirteen->boxTwips, QSize(7935, 5775));
    EXPECT_EQ(lesson->pictures.entry(PictureSource::Extras, 2)->boxTwips, QSize(2775, 2976));
    // Looking up entries reads only their recorded data; the test requires that none of the
    // lookups above decoded a picture.
    EXPECT_EQ(lesson->pictures.decodedCount(), 0);  // nothing is decoded before it is shown
}

// A box is handed a reference that decodes only when called, and a number that names
// no stored picture shows the blank one with the words a screen reader says for it.
TEST(PictureToShow, IsAReferenceToTheStoredPictureOrTheBlankOne)
{
    // A fresh lesson rather than the fixture's, so the decodedCount check below sees a store that
    // no other test has shown.
    const Lesson fresh = loadLesson();
    const PictureEntry *thirteen = fresh.pictures.entry(PictureSource::Illustrations, 13);
    ASSERT_NE(thirteen, nullptr);
    // The key, the description and a deferred loader all come from the stored entry.
    const ShownPicture shown = pictureToShow(fresh.pictures, PictureSource::Illustrations, 13);
    EXPECT_EQ(shown.key, PictureStore::keyOf(PictureSource::Illustrations, 13));
    EXPECT_EQ(shown.description, thirteen->description);
    ASSERT_TRUE(shown.loader);
    // The loader exists but has not been called, so nothing is decoded yet.
    EXPECT_EQ(fresh.pictures.decodedCount(), 0);
    // Calling the loader decodes the picture, and the decoded image must have the pixel size the
    // entry records.
    EXPECT_EQ(shown.loader().size(), thirteen->pixels);

    using Unknown = std::pair<PictureSource, int>;
    // Zero, a negative number, one past kHighestIllustration, and one past kInfo among the extras
    // all name no stored picture. Each one gives an empty loader and kNoPicture as its
    // description.
    for (const auto &[source, number] :
         {Unknown{PictureSource::Illustrations, 0}, Unknown{PictureSource::Illustrations, -1},
          Unknown{PictureSource::Illustrations, PictureStore::kHighestIllustration + 1},
          Unknown{PictureSource::Extras, PictureStore::kInfo + 1}}) {
        const ShownPicture blank = pictureToShow(fresh.pictures, source, number);
        EXPECT_FALSE(blank.loader) << number;
        EXPECT_EQ(blank.description, kNoPicture) << number;
    }
}

// The build packages every text of the material folder, each exactly as its file reads
// with CR LF line breaks and without the file's final line break, and nothing else.
TEST(PackagedTexts, EveryMaterialTextAsItsFileReads)
{
    // LESSON_MATERIAL_DIR is a string literal the build defines, joined here at compile time.
    const QString root = QStringLiteral(LESSON_MATERIAL_DIR);
    QStringList files;
    // Collects every .txt file below the root, with its path relative to the root, and sorts the
    // list to match the packaged order. The minimum of 60 catches an empty or wrong folder.
    QDirIterator it(root, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    ASSERT_GE(files.size(), 60);

    QStringList packagedNames;
    // Names and texts are UTF-16 views, so each QString is built from data and size and never
    // relies on a terminating null.
    for (const PackagedText &packaged : packagedTexts())
        packagedNames.append(QString::fromUtf16(packaged.name.data(), static_cast<qsizetype>(packaged.name.size())));
    // Equal lists mean each file is packaged exactly once, in sorted order, with no extra names.
    ASSERT_EQ(packagedNames, files);

    for (const PackagedText &packaged : packagedTexts()) {
        const QString name = QString::fromUtf16(packaged.name.data(), static_cast<qsizetype>(packaged.name.size()));
        QFile file(root + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // Normalises the file text: drop every CR, drop one final LF, then turn each LF into CR
        // LF. For example, "a\r\nb\n" becomes "a\nb\n", then "a\nb", then "a\r\nb".
        QString expected = QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r'));
        if (expected.endsWith(QLatin1Char('\n')))
            expected.chop(1);
        expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        const QString text = QString::fromUtf16(packaged.text.data(), static_cast<qsizetype>(packaged.text.size()));
        EXPECT_EQ(text, expected) << name.toStdString();
    }
}

// The build packages the index as named lists: a string as a list of one, a list of
// lists by position, a list of objects by field, every value as text.
TEST(PackagedTexts, TheIndexAsItsFileReads)
{
    QFile file(QStringLiteral(LESSON_MATERIAL_DIR "/index.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject index = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_FALSE(index.isEmpty());

    // A string stays as it is, a number becomes its integer text, and any other value (bool, null,
    // array, object) becomes an empty string.
    const auto text = [](const QJsonValue &v) {
        return v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toInteger()) : QString();
    };
    std::map<QString, QStringList> expected;
    // Builds the expected lists under the package's naming. A scalar or a flat array goes under
    // its key, the i-th inner array under key/i, and a field across an array of objects under
    // key/field. For example, "a": [[1,2],[3]] gives a/0 = {1, 2} and a/1 = {3}.
    for (auto it = index.begin(); it != index.end(); ++it) {
        if (!it->isArray()) {
            expected[it.key()] = {text(*it)};
            continue;
        }
        const QJsonArray array = it->toArray();
        // The first element alone decides the shape. An empty array takes the flat branch and
        // gives an empty list under its key.
        if (!array.isEmpty() && array.first().isArray()) {
            for (qsizetype i = 0; i < array.size(); ++i) {
                QStringList &list = expected[it.key() + QLatin1Char('/') + QString::number(i)];
                for (const QJsonValue &v : array.at(i).toArray())
                    list.append(text(v));
            }
        } else if (!array.isEmpty() && array.first().isObject()) {
            // Fields come from the first object only. A later object that lacks a field adds an
            // empty string there, and a later object's extra fields are not listed.
            for (const QString &field : array.first().toObject().keys()) {
                QStringList &list = expected[it.key() + QLatin1Char('/') + field];
                for (const QJsonValue &v : array)
                    list.append(text(v.toObject().value(field)));
            }
        } else {
            QStringList &list = expected[it.key()];
            for (const QJsonValue &v : array)
                list.append(text(v));
        }
    }

    std::map<QString, QStringList> packaged;
    // Collected into a std::map, so the comparison below checks names and entries and ignores the
    // order in which the lists are packaged.
    for (const PackagedList &list : packagedIndex()) {
        QStringList &entries = packaged[QString::fromUtf16(list.name.data(), static_cast<qsizetype>(list.name.size()))];
        for (const std::u16string_view entry : list.entries)
            entries.append(QString::fromUtf16(entry.data(), static_cast<qsizetype>(entry.size())));
    }
    EXPECT_EQ(packaged, expected);
}

namespace content::fixture {
// A second packagedTexts, in content::fixture, that holds the packager's output for a folder of
// awkward texts; it is declared here for the test below.
std::span<const PackagedText> packagedTexts();
}

// The packager on a folder of awkward texts: quotes, backslashes, Windows line breaks,
// empty lines, an empty file and a file without a final line break.
TEST(PackagedTexts, AwkwardTextsArriveWhole)
{
    // Keyed by name so the comparison does not depend on the packaging order.
    const auto texts = content::fixture::packagedTexts();
    std::map<std::u16string_view, std::u16string_view> byName;
    for (const PackagedText &packaged : texts)
        byName.emplace(packaged.name, packaged.text);
    // The expected values show the rules. Quotes and backslashes arrive as written, line breaks
    // become CR LF, one final break is dropped (two-breaks keeps the other one), and an empty file
    // gives an empty text. "?\?" is escaped so that the literal holds two question marks and never
    // forms a trigraph.
    const std::map<std::u16string_view, std::u16string_view> expected{
        {u"a/quotes.txt", u"\"Да\" \\n e \\\\ x\r\n\r\n  ред ?\?= ;[x]${Y}"},
        {u"a/windows.txt", u"Първи\r\nвтори"},
        {u"b/empty.txt", u""},
        {u"b/two-breaks.txt", u"край\r\n"},
    };
    EXPECT_EQ(byName, expected);
}
