/*
 * Produces the teacher's texts for the 40 lesson switches: a short meaning, a tooltip with the on
 * and off effects, and the grouping used by the setup window. kSwitchTexts holds the fixed texts
 * indexed by switch number. For switches that open information entries, the text is built from
 * informationEntriesOf and InformationCaption. Unused switches are recognised by pointer identity
 * with kUnusedMeaning, and switchMeaning, switchToolTip, switchIsUsed and switchGroups all depend
 * on that.
 */
#include "content/switch_meanings.h"

#include "content/information_entries.h"
#include "content/lesson.h"

#include <QStringList>
#include <array>

namespace content {
namespace {

// Gives a switch's number, which is also its index into kSwitchTexts.
constexpr int number(Switch s) { return static_cast<int>(s); }

// Fixed texts for one switch, all UTF-8 literals.
struct SwitchText {
    const char *meaning;  // empty: worked out from the information entries
    const char *on;       // what the pupil sees with the switch on
    const char *off;      // and with it off
};

// One pointer for every unused switch, so its entries are told apart by it.
constexpr const char *kUnusedMeaning = "не се използва";
// Every unused place copies this entry and so shares the kUnusedMeaning pointer. An entry that
// only spelled out the same text would not reliably count as unused, since only the pointer is
// compared.
constexpr SwitchText kUnused{kUnusedMeaning, "", ""};

// There are kSwitchCount + 1 entries so that switch n is entry n. Entry 0 is never read, because
// every public function rejects n < 1. Entries 9 and 20 to 23 are left empty for text built from
// the information entries. Entry 19 has its own on/off texts but an empty meaning.
const std::array<SwitchText, kSwitchCount + 1> kSwitchTexts{{
    {"", "", ""},
    {"списъкът със задачи е достъпен", "Ученикът избира задачите от списъка в прозореца „Задачи/Речник“.",
     "Списъкът със задачи е заключен, докато ученикът не запише задача във файл; дотогава работи само първата задача."},
    kUnused,
    {"показва се оставащото време на задачата", "До задачата се вижда колко секунди остават за отговора.",
     "Оставащото време не се вижда, но задачата пак се затваря, когато то изтече."},
    {"речникът е достъпен", "Ученикът избира термини от речника и чете определенията им.",
     "Речникът е заключен и вместо определение се вижда „Достъпът до речника е забранен!“."},
    {"указанието се показва след времето му",
     "Указанието на задачата се появява по време на работата, след времето от раздела „Задачи“.",
     "По време на работата указание не се появява; ученикът го вижда едва с решението, след като времето изтече."},
    {"решенията на задачите след първата са достъпни",
     "Когато времето на задача изтече, ученикът вижда решението на автора.",
     "Когато времето изтече, ученикът вижда решението само на първата задача, а за другите – че няма достъп до него."},
    {"командата „Цвят/шрифт“ е достъпна", "Ученикът сменя шрифта и цветовете на прозорците с командата „Цвят/шрифт“.",
     "Командата „Цвят/шрифт“ е недостъпна и прозорците остават с шрифта и цветовете на урока."},
    {"списъкът с нива в избора на задачи е достъпен", "В „Ниво/Вид на задачи“ ученикът търси задача по сложност.",
     "В „Ниво/Вид на задачи“ списъкът със сложностите е недостъпен."},
    {"", "", ""},  // 9: the first information entry
    {"учебният материал е достъпен", "Ученикът избира точките от плана и чете текста им.",
     "Планът е заключен и вместо текста на точката се вижда „Достъпът до учебния материал е забранен!“."},
    {"„Запис само решение“ е достъпен",
     "В менюто „Запис“ на задачите „Запис само решение“ записва във файл само отговора на ученика.",
     "Командата „Запис само решение“ е недостъпна."},
    {"въведените отговори се записват при изход",
     "Всички отговори, които ученикът е написал, се записват във файл за учителя, най-късно при изход от урока.",
     "Отговорите не се записват във файл; остават само задачите, които ученикът сам запише."},
    {"лентата за времето на точката се показва",
     "Докато тече времето на точка, до текста се вижда лента с оставащото време, а „Задачи/Речник“ е заключено.",
     "Лентата с времето на точката не се показва."},
    kUnused,
    {"„Запис условие+решение“ е видим и достъпен",
     "В менюто „Запис“ на задачите се вижда „Запис условие+решение“, което записва условието заедно с отговора.",
     "Командата „Запис условие+решение“ е скрита."},
    {"„Задачи/Речник“ е достъпно след всяка прочетена точка",
     "„Задачи/Речник“ се отваря, щом изтече времето на точка (и по всяко време, ако лентата на точката е изключена).",
     "„Задачи/Речник“ остава заключено, докато не изтече времето на всички точки от плана."},
    {"планът остава отключен, докато тече времето на точката",
     "Ученикът може да избере друга точка, докато тече времето на текущата.",
     "След избор на точка планът се заключва, докато времето ѝ не изтече."},
    {"времето на недовършена точка продължава, а не започва отначало",
     "Недовършена точка, избрана отново, продължава с оставащото си време.",
     "Недовършена точка, избрана отново, започва времето си отначало."},
    {"", "Под плана се вижда лента, която показва каква част от плана е премината.", "Лентата на плана не се показва."},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"командите „Фокус“ са достъпни", "Командите „Фокус“ в двата прозореца показват текст уголемен, за прожектиране.",
     "Командите „Фокус“ в двата прозореца са недостъпни."},
    {"предупреждение преди задача с повишена трудност",
     "Преди задача с ниво над 1 урокът предупреждава, че е с повишена трудност, и пита дали да продължи.",
     "Задачите с повишена трудност се отварят без предупреждение."},
    {"списъкът с видове в избора на задачи е достъпен", "В „Ниво/Вид на задачи“ ученикът търси задача по вид.",
     "В „Ниво/Вид на задачи“ списъкът с видовете е недостъпен."},
    kUnused,
    kUnused,
    kUnused,
    kUnused,
    {"текстовете на задачите са кодирани", "Урокът „разшифрова“ всеки ред на задачите, преди да го покаже.",
     "Урокът показва редовете на задачите такива, каквито са записани."},
    kUnused,
    kUnused,
    kUnused,
    kUnused,
    kUnused,
    kUnused,
    kUnused,
    kUnused,
    kUnused,
}};

// Wraps text in the Bulgarian low-high quotation marks used in the captions.
QString quoted(const QString &text) { return QStringLiteral("„%1“").arg(text); }

// The information entries switch n opens, by their menu captions.
std::vector<int> entriesOpenedBy(int n)
{
    std::vector<int> entries;
    // Zeros mark unused places and are skipped. Switch 9 gives [1], switch 20 gives [4, 6], and
    // switches outside 9 and 19..23 give nothing.
    for (const int k : informationEntriesOf(static_cast<Switch>(n))) {
        if (k != 0)
            entries.push_back(k);
    }
    return entries;
}

// The other switch that also closes entry k, or 0.
int otherSwitchOf(int k, int n)
{
    // The first other switch that opens entry k. By the s - 16, s - 14 rule, each entry is opened
    // by at most two switches: for example, entry 5 comes from 19 and 21, so otherSwitchOf(5, 19)
    // is 21, while entry 3 has only switch 19 and gives 0.
    for (int s = 1; s <= kSwitchCount; ++s) {
        const std::array<int, 2> entries = informationEntriesOf(static_cast<Switch>(s));
        if (s != n && (entries[0] == k || entries[1] == k))
            return s;
    }
    return 0;
}

// Quoted captions are joined with " и ", so two entries read as "„A“ и „B“".
QString entryNames(const std::vector<int> &entries)
{
    QStringList names;
    for (int k : entries)
        names << quoted(InformationCaption(k));
    return names.join(QStringLiteral(" и "));
}

}  // namespace

QString switchMeaning(int n)
{
    // Numbers outside 1..40 give empty text.
    if (n < 1 || n > kSwitchCount)
        return QString();
    const QString own = QString::fromUtf8(kSwitchTexts[n].meaning);
    const std::vector<int> entries = entriesOpenedBy(n);
    // For a switch that opens no information entries, this is its fixed meaning. An unused switch
    // gives the kUnusedMeaning text.
    if (entries.empty())
        return own;
    const QString open =
        entryNames(entries) + (entries.size() == 1 ? QStringLiteral(" е достъпен") : QStringLiteral(" са достъпни"));
    // Switch 19 also turns on the plan ribbon, so its meaning names the ribbon before its entries
    // 3 and 5.
    return n == number(Switch::PlanRibbon) ? QStringLiteral("лентата на плана се показва; ") + open : open;
}

QString switchToolTip(int n)
{
    if (n < 1 || n > kSwitchCount)
        return QString();
    // Unused switches get one fixed tooltip saying the lesson does not read them and their value
    // is kept as it is.
    if (!switchIsUsed(n))
        return QStringLiteral("Урокът не чете този превключвател; стойността му се пази такава, каквато е.");
    QString on = QString::fromUtf8(kSwitchTexts[n].on);
    QString off = QString::fromUtf8(kSwitchTexts[n].off);
    const std::vector<int> entries = entriesOpenedBy(n);
    if (!entries.empty()) {
        const bool one = entries.size() == 1;
        // The on text also names the entries the switch opens in the lesson information menu.
        on += QStringLiteral(" В менюто „Информация за урока“ %1 %2.")
                  .arg(one ? QStringLiteral("е достъпен") : QStringLiteral("са достъпни"), entryNames(entries));
        for (int k : entries) {
            // An entry shared with another switch gets a note that the other switch must also be
            // on. Entry 1 of switch 9 and entry 3 of switch 19 get no such note.
            if (const int other = otherSwitchOf(k, n); other != 0)
                on += QStringLiteral(" %1 изисква и включен превключвател %2.")
                          .arg(quoted(InformationCaption(k)))
                          .arg(other);
        }
        off += QStringLiteral(" %1 %2.").arg(entryNames(entries),
                                             one ? QStringLiteral("е недостъпен") : QStringLiteral("са недостъпни"));
    }
    // trimmed removes the leading blank that appended sentences leave when the fixed text is
    // empty, as for switches 20 to 23.
    return QStringLiteral("Включен: %1\nИзключен: %2").arg(on.trimmed(), off.trimmed());
}

// Compares the pointer, not the text.
bool switchIsUsed(int n) { return n >= 1 && n <= kSwitchCount && kSwitchTexts[n].meaning != kUnusedMeaning; }

const std::vector<SwitchGroup> &switchGroups()
{
    // Built once on first call. Later calls return the same vector.
    static const std::vector<SwitchGroup> groups = [] {
        using enum Switch;
        const auto numbers = [](std::initializer_list<Switch> switches) {
            std::vector<int> all;
            for (const Switch s : switches)
                all.push_back(number(s));
            return all;
        };
        // The six hand-made groups list all 25 used switches, each exactly once. A newly used
        // switch must be added to one of them, or it appears in no group.
        std::vector<SwitchGroup> all{
            {QStringLiteral("План и време за четене"),
             numbers({Material, PointRibbon, TasksAfterEachPoint, PlanOpenWhileReading, ResumeUnfinishedPoint})},
            {QStringLiteral("Информация за урока"),
             numbers({FirstInformationEntry, PlanRibbon, InformationEntries4And6, InformationEntries5And7,
                      InformationEntries6And8, InformationEntries7And9})},
            {QStringLiteral("Задачи и указания"),
             numbers({TaskList, RemainingTimeShown, HintsDuringWork, LaterSolutions, DifficultyWarning, ChooserLevels,
                      ChooserKinds, ScrambledRows})},
            {QStringLiteral("Запис"), numbers({KeepAnswers, SaveStatementAndAnswer, SaveAnswerOnly})},
            {QStringLiteral("Изглед"), numbers({AppearanceCommand, FocusCommands})},
            {QStringLiteral("Речник"), numbers({Dictionary})},
        };
        // The last group is taken from switchIsUsed, so it follows the table: 2, 14, 27 to 30 and
        // 32 to 40.
        SwitchGroup unused{QStringLiteral("Не се използват от урока"), {}};
        for (int n = 1; n <= kSwitchCount; ++n) {
            if (!switchIsUsed(n))
                unused.switches.push_back(n);
        }
        all.push_back(unused);
        return all;
    }();
    return groups;
}

// Switch 31 may be turned on only when taskRowsStoredScrambled says the task rows are stored
// scrambled.
bool scrambledRowsSwitchAllowed() { return taskRowsStoredScrambled(); }

// Shown when switch 31 is kept off because this lesson's tasks are stored readable.
QString scrambledRowsSwitchLockedReason()
{
    return QStringLiteral("Задачите на този урок са записани четливо, без шифриране. Включен, превключвател 31 "
                          "би „разшифровал“ всеки ред и урокът би показал и записал задачите като безсмислени "
                          "знаци, затова остава изключен.");
}

// Shown when the switch 31 = 1 setting is refused; it tells the teacher to set switch 31 = 0
// instead.
QString scrambledRowsSwitchRefusal()
{
    return QStringLiteral("„switch 31 = 1“ кара урока да „разшифрова“ всеки ред на задачите, а задачите на този "
                          "урок са записани четливо: всяка задача би се показала и записала като безсмислени знаци. "
                          "Сложете „switch 31 = 0“.");
}

}  // namespace content
