// Build tool: renders the application icon (the window's vector
// "Calculate" image) to PNG files, one per size:
//   kvintora-icons OUTPUT_FOLDER SIZE...
// A size that is not a whole number from 1 to 1024, a folder that cannot be
// made or a file that cannot be written is reported and fails the build.
#include "skin.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: cannot make the folder %s\n", argv[0], argv[1]);
        return 1;
    }
    const QIcon icon = kv::buttonImage(kv::ButtonImage::Calculate);
    for (int i = 2; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: bad size: %s\n", argv[0], argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
        painter.end();
        const QString file = QDir(folder).filePath(QStringLiteral("kvintora-%1.png").arg(size));
        if (!image.save(file)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
