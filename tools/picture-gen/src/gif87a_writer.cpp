/*
 * Encodes a QImage as a single-image GIF87a file. quantise maps each pixel to the nearest palette
 * entry, searching once per distinct colour. gifLzw turns those indices into LZW codes of growing
 * width, which CodeWriter packs least significant bit first and cuts into length-prefixed
 * sub-blocks. encodeGif87a pads the palette to a power of two and writes the header, screen,
 * colour table and image descriptor around that data, and saveGif87a writes the bytes to a file.
 */
#include "gif87a_writer.h"

#include <QFile>
#include <QHash>
#include <algorithm>

namespace pg {

namespace {

// Little-endian 16-bit word; only the low 16 bits of v are kept.
void putWord(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Packs variable-width codes least significant bit first and cuts the byte
// stream into sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    // bits_ is below 8 between calls and codes are at most 12 bits wide, so the 32-bit buffer
    // holds at most 19 bits. Example: put(4, 3) then put(5, 3) leaves buffer 4 | 5<<3 = 44 with 6
    // bits pending and no byte emitted yet.
    void put(int code, int width)
    {
        buffer_ |= uint32_t(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.append(char(buffer_ & 0xff));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray finish()
    {
        if (bits_ > 0)
            bytes_.append(char(buffer_ & 0xff));
        // A partial last byte has been padded with zero bits; 600 bytes become blocks of 255, 255
        // and 90, each after its length byte, then a zero-length terminator.
        QByteArray blocks;
        for (qsizetype i = 0; i < bytes_.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, bytes_.size() - i);
            blocks.append(char(n));
            blocks.append(bytes_.mid(i, n));
        }
        blocks.append(char(0));
        return blocks;
    }

private:
    QByteArray bytes_;
    uint32_t buffer_ = 0;
    int bits_ = 0;
};

}  // namespace

std::vector<uint8_t> quantise(const QImage &image, const QVector<QRgb> &palette)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    std::vector<uint8_t> out;
    out.reserve(size_t(src.width()) * size_t(src.height()));
    QHash<QRgb, uint8_t> cache;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            auto it = cache.constFind(c);
            if (it == cache.constEnd()) {
                int best = 0;
                long bestDistance = -1;
                for (int i = 0; i < palette.size(); ++i) {
                    const long dr = qRed(c) - qRed(palette[i]);
                    const long dg = qGreen(c) - qGreen(palette[i]);
                    const long db = qBlue(c) - qBlue(palette[i]);
                    // Green weighs most for the eye, blue least.
                    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    // The strict comparison keeps the lowest index on ties; with an empty palette
                    // best stays 0.
                    if (bestDistance < 0 || d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                it = cache.insert(c, uint8_t(best));
            }
            out.push_back(it.value());
        }
    }
    return out;
}

QByteArray gifLzw(const std::vector<uint8_t> &indices, int minCodeSize)
{
    // With minCodeSize 2 the clear code is 4, the end code 5, the first free code 6, and codes
    // start 3 bits wide.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    constexpr int maxCodes = 4096;

    // next[prefix * 256 + byte] is the code of prefix+byte, or 0 when absent
    // (0 is never the code of a string longer than one symbol).
    std::vector<uint16_t> next(size_t(maxCodes) * 256, 0);
    int nextCode = endCode + 1;
    int width = minCodeSize + 1;

    CodeWriter w;
    QByteArray out;
    out.append(char(minCodeSize));
    w.put(clearCode, width);

    if (indices.empty()) {
        w.put(endCode, width);
        out.append(w.finish());
        return out;
    }

    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const int k = indices[i];
        const size_t slot = size_t(prefix) * 256 + size_t(k);
        if (next[slot] != 0) {
            prefix = next[slot];
            continue;
        }
        w.put(prefix, width);
        if (nextCode < maxCodes) {
            next[slot] = uint16_t(nextCode);
            // The decoder widens its codes once the table reaches 2^width.
            if (nextCode == (1 << width) && width < 12)
                ++width;
            ++nextCode;
        } else {
            // Once 4096 codes exist, a clear code at the current 12-bit width tells the decoder to
            // reset, and table, next code and width start over.
            w.put(clearCode, width);
            std::fill(next.begin(), next.end(), uint16_t(0));
            nextCode = endCode + 1;
            width = minCodeSize + 1;
        }
        prefix = k;
    }
    w.put(prefix, width);
    w.put(endCode, width);
    out.append(w.finish());
    return out;
}

QByteArray encodeGif87a(const QImage &image, const QVector<QRgb> &palette)
{
    // bits is the smallest count with 2^bits at least the entries, never below 1; the table is
    // padded with black. Example: 5 colours give bits 3, 8 entries and a packed byte of 0x80 |
    // 2<<4 | 2 = 0xA2.
    QVector<QRgb> table = palette.mid(0, 256);
    int bits = 1;
    while ((1 << bits) < table.size())
        ++bits;
    while (table.size() < (1 << bits))
        table.append(qRgb(0, 0, 0));

    QByteArray out("GIF87a");
    putWord(out, image.width());
    putWord(out, image.height());
    // Global colour table present, colour resolution and table size = bits.
    out.append(char(0x80 | ((bits - 1) << 4) | (bits - 1)));
    out.append(char(0));  // background colour index
    out.append(char(0));  // no aspect ratio given
    for (QRgb c : table) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(',');
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, image.width());
    putWord(out, image.height());
    out.append(char(0));  // no local table, not interlaced
    // GIF's minimum code size is at least 2, so a 2-colour table still uses 2.
    out.append(gifLzw(quantise(image, palette), std::max(2, bits)));
    out.append(';');
    return out;
}

bool saveGif87a(const QImage &image, const QVector<QRgb> &palette, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray data = encodeGif87a(image, palette);
    // False when the file cannot be opened or fewer bytes are written than encoded.
    return f.write(data) == data.size();
}

}  // namespace pg
