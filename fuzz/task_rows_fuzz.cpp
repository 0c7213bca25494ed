// The task session's Fn_Decrypt on any task rows: the first byte sets switch 31
// (rows stored scrambled), the rest are rows, one per line. Every row must show as
// the descrambler reads it, and what the teacher's tool scrambles must come back.
#include "content/task_cipher.h"
#include "lesson_invariants.h"
#include "lesson_profile/task_scrambler.h"
#include "platform/cp1251.h"
#include "rules/task_session.h"

#include <cstddef>
#include <cstdint>

namespace {

// One stored row and what the session shows of it.
void checkRow(const rules::TaskSession &session, bool scrambled, const QString &stored)
{
    const QString shown = session.Fn_Decrypt(stored);
    if (!scrambled) {
        fuzz::require(shown == stored, "a plain row was changed");
        return;
    }
    fuzz::require(shown == content::descrambleTaskRow(stored), "Fn_Decrypt differs from the descrambler");
    fuzz::require(shown.size() <= std::max<qsizetype>(stored.size() - 1, 0), "a descrambled row grew", stored);
    // A row the teacher's tool could have written comes back exactly as it was stored
    // (the tool writes an empty row as it is, never as a lone filler).
    if (!shown.isEmpty() && platform::encodesInCp1251(stored) && platform::encodesInCp1251(shown))
        fuzz::require(lesson_profile::scrambleTaskRow(shown, stored.at(0)) == stored,
                      "scrambling the shown row does not give the stored row", stored);
    // Every row the tool scrambles reads back as written.
    if (platform::encodesInCp1251(stored))
        fuzz::require(content::descrambleTaskRow(lesson_profile::scrambleTaskRow(stored)) == stored,
                      "a scrambled row does not read back", stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static content::Lesson lesson = fuzz::packagedLesson();
    static const rules::TaskSession session(lesson);
    const bool scrambled = (data[0] & 1) != 0;
    lesson.SwitchList.set(31, scrambled ? QStringLiteral("1") : QStringLiteral("0"));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (const QString &row : rows)
        checkRow(session, scrambled, row);

    fuzz::require(lesson.ReadSwitch(31) == (scrambled ? 1 : 0), "switch 31 reads wrong");
    return 0;
}
