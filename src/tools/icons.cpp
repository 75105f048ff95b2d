// Build tool: renders the application icon (the window's vector
// "Calculate" image) in the given sizes:
//   kvintora-icons OUTPUT SIZE...
//   kvintora-icons NAME.bmp WIDTHxHEIGHT
// OUTPUT is a folder, which gets one PNG file per size (Linux), or a file
// NAME.ico, which gets one Windows icon holding every size. NAME.bmp gets
// the Windows installer's side picture: the icon on the caption bar's
// colours, from top to bottom.
// A size that is not a whole number from 1 to 1024 (256 at most in an
// icon file), a folder that cannot be made or a file that cannot be written
// is reported and fails the build.
#include "widgets/skin.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

namespace
{

QImage render(const QIcon& icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    painter.end();
    return image;
}

// The installer's side picture, opaque (a 24-bit bitmap): the caption bar's
// gradient, the icon at the top third.
QImage sidePicture(const QIcon& icon, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(kv::skin::CaptionTop));
    gradient.setColorAt(1, QColor(kv::skin::CaptionBottom));
    painter.fillRect(image.rect(), gradient);
    const int side = size.width() * 3 / 5;
    icon.paint(&painter, QRect((size.width() - side) / 2, size.height() / 3 - side / 2, side, side));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

void put16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& out, qint64 v)
{
    put16(out, int(v & 0xFFFF));
    put16(out, int((v >> 16) & 0xFFFF));
}

// A Windows icon file whose images are stored as PNG, as Windows reads
// them since Vista: a directory of one entry per image, then the images.
QByteArray iconFile(const QList<QImage>& images)
{
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs.append(png);
    }
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon
    put16(out, int(images.size()));
    qint64 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        out.append(char(size >= 256 ? 0 : size)).append(char(size >= 256 ? 0 : size));
        out.append(char(0)).append(char(0)); // no palette, reserved
        put16(out, 1);                       // planes
        put16(out, 32);                      // bits per pixel
        put32(out, pngs[i].size());
        put32(out, offset);
        offset += pngs[i].size();
    }
    for (const QByteArray& png : pngs)
        out.append(png);
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER|NAME.ico SIZE... | NAME.bmp WIDTHxHEIGHT\n",
                     argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const bool iconOutput = output.endsWith(QLatin1String(".ico"));
    const bool pictureOutput = output.endsWith(QLatin1String(".bmp"));
    const QString folder =
        iconOutput || pictureOutput ? QFileInfo(output).absolutePath() : output;
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: cannot make the folder %s\n", argv[0], qPrintable(folder));
        return 1;
    }
    const QIcon icon = kv::buttonImage(kv::ButtonImage::Calculate);
    if (pictureOutput) {
        const QStringList sides = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
        bool wide = false;
        bool high = false;
        const QSize size(sides.value(0).toInt(&wide), sides.value(1).toInt(&high));
        if (argc != 3 || sides.size() != 2 || !wide || !high || size.width() < 1 ||
            size.height() < 1 || size.width() > 1024 || size.height() > 1024) {
            std::fprintf(stderr, "%s: bad size: %s\n", argv[0], argv[2]);
            return 2;
        }
        if (!sidePicture(icon, size).save(output, "BMP")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
            return 1;
        }
        return 0;
    }
    QList<QImage> images;
    for (int i = 2; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || size < 1 || size > (iconOutput ? 256 : 1024)) {
            std::fprintf(stderr, "%s: bad size: %s\n", argv[0], argv[i]);
            return 2;
        }
        images.append(render(icon, size));
    }
    if (iconOutput) {
        QFile file(output);
        if (!file.open(QIODevice::WriteOnly) || file.write(iconFile(images)) < 0 ||
            !file.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
            return 1;
        }
        return 0;
    }
    for (const QImage& image : images) {
        const QString file =
            QDir(folder).filePath(QStringLiteral("kvintora-%1.png").arg(image.width()));
        if (!image.save(file)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
