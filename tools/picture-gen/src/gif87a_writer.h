// A minimal GIF87a writer: one image, one global colour table, LZW data.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>
#include <cstdint>
#include <vector>

namespace pg {

// Maps every pixel of `image` to the nearest colour of `palette` (at most 256
// entries) and returns the palette indices, row by row.
std::vector<uint8_t> quantise(const QImage &image, const QVector<QRgb> &palette);

// LZW-compresses palette indices as GIF image data: the minimum code size
// byte followed by the data sub-blocks and the block terminator.
QByteArray gifLzw(const std::vector<uint8_t> &indices, int minCodeSize);

// The whole GIF87a file: header, logical screen, global colour table,
// image descriptor, image data and trailer.  No extension blocks.
QByteArray encodeGif87a(const QImage &image, const QVector<QRgb> &palette);

bool saveGif87a(const QImage &image, const QVector<QRgb> &palette, const QString &path);

}  // namespace pg
