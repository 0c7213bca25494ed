#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

// The teacher's configuration file: six fixed records of 100 bytes, numbers
// little-endian. The lesson reads it and the lesson-config tool writes it, both
// through this code.
namespace config {

inline constexpr int kRecordSize = 100;
inline constexpr int kRecordCount = 6;
inline constexpr int kFileSize = kRecordSize * kRecordCount;
inline constexpr int kValueCount = 40;
inline constexpr int kMaxTextLength = 15;

// The key stream of the record text: byte i (from 1) is XORed with (i + A) mod M.
// The lesson and the teacher's tool must agree on both constants.
inline constexpr int kScrambleAddend = 37;    // A
inline constexpr int kScrambleModulus = 251;  // M, not above 256 so every key fits a byte

struct ConfigRecord {
    std::array<std::int16_t, kValueCount> Values{};
    std::int32_t Number = 0;
    std::uint8_t TextLength = 0;
    std::array<std::uint8_t, kMaxTextLength> TextBytes{};

    bool operator==(const ConfigRecord &) const = default;
};

// Splits 100 bytes into the record's fields (a shorter input is read as zeros).
ConfigRecord parseRecord(QByteArrayView bytes);
QByteArray serializeRecord(const ConfigRecord &record);

// The record's text: TextLength characters (at most 15) of TextBytes, descrambled
// and read in the lesson's Cyrillic code page.
QString DescrambleConfigText(std::uint8_t textLength, const std::array<std::uint8_t, kMaxTextLength> &textBytes);

// Stores text into the record's text fields, scrambled; characters beyond 15 are dropped.
void scrambleConfigText(const QString &text, ConfigRecord &record);

}  // namespace config
