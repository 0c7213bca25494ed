#include "task_scrambler.h"

#include "content/task_cipher.h"
#include "toolkit/cp1251.h"

#include <algorithm>

namespace lesson_config {

QString scrambleTaskRow(const QString &plain, QChar filler)
{
    if (plain.isEmpty())
        return {};
    QByteArray bytes = toolkit::toCp1251(plain);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ content::cipherKey(i + 1));
    QString scrambled = toolkit::fromCp1251(bytes);
    std::reverse(scrambled.begin(), scrambled.end());
    return filler + scrambled;
}

}  // namespace lesson_config
