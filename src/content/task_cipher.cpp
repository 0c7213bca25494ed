#include "content/task_cipher.h"

#include "platform/cp1251.h"

#include <algorithm>

namespace content {

QString descrambleTaskRow(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    QString scrambled = stored;
    std::reverse(scrambled.begin(), scrambled.end());
    scrambled.chop(1);  // the filler
    QByteArray bytes = platform::toCp1251(scrambled);
    applyCipherKeys(bytes);
    return platform::fromCp1251(bytes);
}

void applyCipherKeys(QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ cipherKey(i + 1));
}

}  // namespace content
