// What the X server and the window manager say of a window: its place on
// the screen and its properties, read with the standard X tools as another
// client sees them (xwininfo, xprop), not as Qt believes them.
#pragma once

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>

namespace testing
{

inline QString xTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(5000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window's rectangle on the screen, in the widget's (device
// independent) pixels.
inline QRect xGeometry(const QWidget* window)
{
    const QString info = xTool(QStringLiteral("xwininfo"),
                               {QStringLiteral("-id"), QString::number(window->winId())});
    auto number = [&info](const char* label) {
        const QRegularExpression pattern(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    const qreal ratio = window->devicePixelRatioF();
    return QRectF(number("Absolute upper-left X") / ratio, number("Absolute upper-left Y") / ratio,
                  number("Width") / ratio, number("Height") / ratio)
        .toAlignedRect();
}

// One property of the window as xprop prints it ("" when it is not set).
inline QString xProperty(const QWidget* window, const char* name)
{
    const QString line =
        xTool(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(name)})
            .trimmed();
    return line.contains(QLatin1String("not found")) ? QString() : line;
}

} // namespace testing
