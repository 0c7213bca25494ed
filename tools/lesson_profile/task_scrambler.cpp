/*
 * Scrambles a task row: code page 1251 bytes get the lesson's cipher keys, the text returns
 * reversed, and the filler leads; empty text stays empty, without filler.
 */
#include "lesson_profile/task_scrambler.h"

#include "content/task_cipher.h"
#include "platform/cp1251.h"

#include <algorithm>

namespace lesson_profile {

QString scrambleTaskRow(const QString &plain, QChar filler)
{
    if (plain.isEmpty())
        return {};
    QByteArray bytes = platform::toCp1251(plain);
    content::applyCipherKeys(bytes);
    QString scrambled = platform::fromCp1251(bytes);
    std::reverse(scrambled.begin(), scrambled.end());
    return filler + scrambled;
}

}  // namespace lesson_profile
