// Draws the program's SVG icon as PNG files of the given sizes: MakeIcon IN.svg OUTDIR SIZE...
// writes OUTDIR/SIZE.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program name, the SVG, the folder and at least one size.
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: MakeIcon IN.svg OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(arguments[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "MakeIcon: %s is no SVG drawing\n", qPrintable(arguments[1]));
        return 1;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(arguments[2]))
        return 1;
    for (const QString& size : arguments.mid(3)) {
        const int side = size.toInt();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are not set, so the background is cleared to transparent before
        // drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // render without a rectangle scales the drawing to the whole image, whatever its side.
        svg.render(&painter);
        painter.end();
        // The file is named from the size text as given, so 064 would write 064.png.
        const QString file = QDir(arguments[2]).filePath(size + QStringLiteral(".png"));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "MakeIcon: %s cannot be written\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
