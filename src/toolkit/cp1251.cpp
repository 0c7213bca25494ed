#include "toolkit/cp1251.h"

#include <QHash>
#include <QStringDecoder>

namespace toolkit {
namespace {

// Byte for every Unicode character of the code page, built once from Qt's own decoder.
const QHash<char32_t, char> &encodingTable()
{
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> result;
        QStringDecoder decoder("windows-1251");
        for (int byte = 0; byte < 256; ++byte) {
            const char raw = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArray(1, raw));
            if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
                result.insert(decoded.at(0).unicode(), raw);
        }
        return result;
    }();
    return table;
}

}  // namespace

QByteArray toCp1251(const QString &text)
{
    const auto &table = encodingTable();
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4()) {
        const auto it = table.constFind(codePoint);
        out.append(it == table.constEnd() ? '?' : it.value());
    }
    return out;
}

QString fromCp1251(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

bool encodesInCp1251(const QString &text)
{
    const auto &table = encodingTable();
    for (const char32_t codePoint : text.toUcs4()) {
        if (!table.contains(codePoint))
            return false;
    }
    return true;
}

}  // namespace toolkit
