#include "app/program.h"

#include "app/windowicon.h"

#include "widgets/accessibility.h"
#include "widgets/guardedapplication.h"
#include "widgets/skin.h"
#include "widgets/waylandexit.h"
#include "window/aboutbox.h"
#include "window/mainwindow.h"

#include <memory>

void prepareApplication(QApplication& app)
{
    // The application's name, not its display name: Qt appends a display
    // name to every window title that does not end with it, and the
    // refusal message must be titled exactly "Kvintora üzenet".
    QApplication::setApplicationName(QStringLiteral("Kvintora kalkulátor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("hu.bravonix.kvintora"));
    // Rendered at build time: drawing it in every size X is sent would cost
    // every start as much as building a page.
    QApplication::setWindowIcon(kv::buttonImage(kv::ButtonImage::Calculate, windowIconImages()));
    kv::installAccessibility();
    kv::applySkin(app);
    kv::settleWaylandReadersAtExit();
}

int runProgram(int& argc, char** argv, const std::function<void(TLimiter&)>& started)
{
    kv::GuardedApplication app(argc, argv);
    try {
        prepareApplication(app);
        // The pages a start does not show come after the first frame, so
        // that the window appears sooner.
        TLimiter Limiter(nullptr, TLimiter::localTime, QLocale(),
                         TLimiter::PageBuilding::AfterFirstFrame);
        // Built when the maker panel is first clicked: its faces and picture
        // would cost every start for a box most runs never show.
        std::unique_ptr<TFAboutUs> FAboutUs;
        QObject::connect(&Limiter, &TLimiter::aboutBoxRequested, &Limiter, [&FAboutUs] {
            if (!FAboutUs)
                FAboutUs = std::make_unique<TFAboutUs>();
            FAboutUs->showAndRaise();
        });
        if (started)
            started(Limiter);
        Limiter.show();
        kv::GuardedApplication::exec();
    } catch (const std::exception& error) {
        // Shown to the user, who has seen the program fail; the entry still
        // ends with 0, as it does after every run (nothing asks for more).
        kv::GuardedApplication::showException(error);
    }
    return 0;
}
