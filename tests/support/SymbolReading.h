#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

#define ZX_USE_UTF8 1 // Result::text() in UTF-8
#include <ZXing/ReadBarcode.h>

// A symbol zxing-cpp found in a picture: "Code128:text" or "QRCode:text", and where.
struct TReadSymbol
{
    QString text;
    QRect place;
};

// Every Code 128 and QR Code symbol zxing-cpp reads in the image, as a scanner would.
inline QList<TReadSymbol> ReadSymbols(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128 | ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    QList<TReadSymbol> found;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        const QString kind = result.format() == ZXing::BarcodeFormat::QRCode ? QStringLiteral("QRCode")
                                                                             : QStringLiteral("Code128");
        QRect place;
        for (const ZXing::PointI& corner : result.position())
            place = place.united(QRect(corner.x, corner.y, 1, 1));
        found.append({kind + QLatin1Char(':') + QString::fromStdString(result.text()), place});
    }
    return found;
}

inline QStringList ReadTexts(const QImage& picture)
{
    QStringList texts;
    for (const TReadSymbol& symbol : ReadSymbols(picture))
        texts << symbol.text;
    texts.sort();
    return texts;
}

// The box of the dark pixels of the image inside `band` (empty when all is white).
inline QRect DarkBox(const QImage& image, const QRect& band)
{
    QRect box;
    const QRect inside = band.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

// Whether the symbol drawn across `band` (a strip of the bars' height) has `quiet` white
// pixels on either side, inside the image.
inline bool QuietZonesWhite(const QImage& image, const QRect& band, int quiet)
{
    const QRect symbol = DarkBox(image, band);
    if (symbol.isEmpty())
        return false;
    const QRect left(symbol.left() - quiet, band.top(), quiet, band.height());
    const QRect right(symbol.right() + 1, band.top(), quiet, band.height());
    return image.rect().contains(left) && image.rect().contains(right) && DarkBox(image, left).isEmpty() &&
           DarkBox(image, right).isEmpty();
}
