#include "config/config_record.h"

#include "platform/cp1251.h"

#include <algorithm>

namespace config {
namespace {

constexpr int kNumberOffset = 80;
constexpr int kTextLengthOffset = 84;
constexpr int kTextOffset = 85;

std::uint8_t keyByte(int position)  // position counts from 1
{
    return static_cast<std::uint8_t>((position + kScrambleAddend) % kScrambleModulus);
}

std::uint8_t byteAt(QByteArrayView bytes, int offset)
{
    return offset < bytes.size() ? static_cast<std::uint8_t>(bytes.at(offset)) : 0;
}

}  // namespace

ConfigRecord parseRecord(QByteArrayView bytes)
{
    ConfigRecord record;
    for (int i = 0; i < kValueCount; ++i) {
        const auto low = byteAt(bytes, 2 * i);
        const auto high = byteAt(bytes, 2 * i + 1);
        record.Values[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    std::uint32_t number = 0;
    for (int b = 3; b >= 0; --b)
        number = (number << 8) | byteAt(bytes, kNumberOffset + b);
    record.Number = static_cast<std::int32_t>(number);
    record.TextLength = byteAt(bytes, kTextLengthOffset);
    for (int i = 0; i < kMaxTextLength; ++i)
        record.TextBytes[i] = byteAt(bytes, kTextOffset + i);
    return record;
}

QByteArray serializeRecord(const ConfigRecord &record)
{
    QByteArray bytes(kRecordSize, '\0');
    for (int i = 0; i < kValueCount; ++i) {
        const auto value = static_cast<std::uint16_t>(record.Values[i]);
        bytes[2 * i] = static_cast<char>(value & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(value >> 8);
    }
    const auto number = static_cast<std::uint32_t>(record.Number);
    for (int b = 0; b < 4; ++b)
        bytes[kNumberOffset + b] = static_cast<char>((number >> (8 * b)) & 0xFF);
    bytes[kTextLengthOffset] = static_cast<char>(record.TextLength);
    for (int i = 0; i < kMaxTextLength; ++i)
        bytes[kTextOffset + i] = static_cast<char>(record.TextBytes[i]);
    return bytes;
}

QString DescrambleConfigText(std::uint8_t textLength, const std::array<std::uint8_t, kMaxTextLength> &textBytes)
{
    const int length = std::min<int>(textLength, kMaxTextLength);
    QByteArray plain;
    for (int i = 1; i <= length; ++i)
        plain.append(static_cast<char>(textBytes[i - 1] ^ keyByte(i)));
    return platform::fromCp1251(plain);
}

void scrambleConfigText(const QString &text, ConfigRecord &record)
{
    const QByteArray plain = platform::toCp1251(text).left(kMaxTextLength);
    record.TextBytes.fill(0);
    record.TextLength = static_cast<std::uint8_t>(plain.size());
    for (int i = 1; i <= plain.size(); ++i)
        record.TextBytes[i - 1] = static_cast<std::uint8_t>(plain.at(i - 1)) ^ keyByte(i);
}

}  // namespace config
