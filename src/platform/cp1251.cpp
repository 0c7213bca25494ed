#include "platform/cp1251.h"

#include <QList>
#include <algorithm>
#include <array>
#include <string_view>

namespace platform {
namespace {

// Unicode of the bytes 0x80 to 0xBF; 0x98, which names no character, reads as the
// control U+0098, as the system's converter reads it.
// Bytes below 0x80 are ASCII, and 0xC0 to 0xFF are А to я (U+0410 to U+044F).
// A table rather than a system converter: the lesson reads its configuration at
// start-up, and opening a converter costs more than the whole file's decoding.
constexpr std::array<char16_t, 64> kHighHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

constexpr char16_t decodeByte(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return static_cast<char16_t>(0x0410 + (byte - 0xC0));
    return kHighHalf[byte - 0x80];
}

// The byte of a character, or -1 when the code page has none.
int encodeCharacter(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<int>(c - 0x0410 + 0xC0);
    const auto found = std::find(kHighHalf.begin(), kHighHalf.end(), c);
    return found == kHighHalf.end() ? -1 : 0x80 + static_cast<int>(found - kHighHalf.begin());
}

// How the pupil's files write the symbols of the lesson's texts that Windows-1251
// has no code for, in ASCII or Cyrillic a teacher reads at a glance. The NOR
// arrow has no common ASCII form, so it is named.
struct ReadableForm {
    char16_t symbol;
    std::u16string_view written;
};
constexpr std::array<ReadableForm, 15> kReadableForms{{
    {u'∧', u"/\\"},
    {u'∨', u"\\/"},
    {u'⊕', u"(+)"},
    {u'→', u"->"},
    {u'←', u"<-"},
    {u'↔', u"<->"},
    {u'↑', u"|"},
    {u'↓', u"(стрелка на Пирс)"},
    {u'≡', u"=="},
    {u'−', u"-"},  // the minus sign
    {u'≥', u">="},
    {u'≤', u"<="},
    {u'≠', u"!="},
    {u'ѝ', u"и"},
    {u'Ѝ', u"И"},
}};

}  // namespace

QByteArray toCp1251Readable(QString text)
{
    for (const ReadableForm &form : kReadableForms)
        text.replace(QChar(form.symbol), QStringView(form.written).toString());
    return toCp1251(text);
}

QByteArray toCp1251(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4()) {
        const int byte = encodeCharacter(codePoint);
        out.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

QString fromCp1251(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(decodeByte(static_cast<unsigned char>(byte)));
    return text;
}

bool encodesInCp1251(const QString &text)
{
    for (const char32_t codePoint : text.toUcs4()) {
        if (encodeCharacter(codePoint) < 0)
            return false;
    }
    return true;
}

}  // namespace platform
