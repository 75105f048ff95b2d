// Takes pictures of the calculator's pages and its about box as PNG files,
// for the documentation, in the Hungarian locale (decimal comma) the program is written for:
//   kvintora-screenshots OUTPUT_FOLDER
// On an X server (scripts/screenshots starts one with a window manager), and
// on Windows (under Wine there), the pictures are what the screen shows;
// elsewhere the windows render themselves.
#include "app/program.h"
#include "widgets/guardedapplication.h"
#include "widgets/numericedit.h"
#include "widgets/radiogroup.h"
#include "widgets/skincontrols.h"
#include "window/aboutbox.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace
{

void save(QWidget& widget, const QString& folder, const char* name)
{
    // Time for the window manager and the painting to settle.
    QEventLoop settle;
    QTimer::singleShot(400, &settle, &QEventLoop::quit);
    settle.exec();
    QPixmap picture;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform == QLatin1String("windows")) {
        const QRect frame = widget.frameGeometry();
        picture =
            widget.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    } else {
        picture = widget.grab();
    }
    picture.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char* argv[])
{
    kv::GuardedApplication app(argc, argv);
    prepareApplication(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    TLimiter w(nullptr, &TLimiter::localTime, QLocale(QLocale::Hungarian, QLocale::Hungary));
    w.show();

    // SPL: two calculations in the history, the second one shown.
    const struct {
        const char* name;
        double p, s, d;
    } speakers[] = {{"Hall", 500, 97, 4}, {"Kert", 250, 98, 2.5}};
    for (const auto& speaker : speakers) {
        w.bsSkinSpeedButton3->click();
        w.bssEnev->setText(QString::fromLatin1(speaker.name));
        w.bsscEmaxP->setValue(speaker.p);
        w.bsscEE->setValue(speaker.s);
        w.bsscET->setValue(speaker.d);
        w.bsssbSPLCal->click();
    }
    w.bsSkinPageControl1->setCurrentIndex(0);
    save(w, folder, "spl");

    w.bssEEnev->setText(QStringLiteral("Amp1"));
    w.bsscEEP->setValue(1000);
    w.bsssbCalcEr->click();
    w.bsSkinPageControl1->setCurrentIndex(1);
    save(w, folder, "gain");

    // Limiter: "Zavav Lite 8", "PC1004MKII", "LEM DX 24".
    w.bssCBHT->setCurrentIndex(1);
    w.bssCBE->setCurrentIndex(1);
    w.bssCBL->setCurrentIndex(1);
    w.bsssbLimiter->click();
    w.bsSkinPageControl1->setCurrentIndex(2);
    save(w, folder, "limiter");

    // URI: three resistors in series, 230 V given.
    w.bssCBkapcsT->setCurrentIndex(1);
    const double resistances[] = {2, 3, 5};
    for (int i = 0; i < 3; ++i)
        w.bsscERn[i]->setValue(resistances[i]);
    w.bsssbEllenallas->click();
    w.RGE->setItemIndex(1);
    w.bsscEU->setValue(230);
    w.bsssbUI->click();
    w.bsSkinPageControl1->setCurrentIndex(3);
    save(w, folder, "uri");

    // The version comes from the calculator beside this tool.
#ifdef Q_OS_WIN
    const QString calculator = QStringLiteral("kvintora.exe");
#else
    const QString calculator = QStringLiteral("kvintora");
#endif
    TFAboutUs about(nullptr, QDir(QCoreApplication::applicationDirPath()).filePath(calculator));
    about.showAndRaise();
    about.FormActivate();
    save(about, folder, "about");
    return 0;
}
