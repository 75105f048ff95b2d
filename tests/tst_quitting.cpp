// Closing the main window ends the program with exit code 0 whatever else
// is shown: here with the about box open. Runs the real entry steps in a
// process of its own and drives them with the mouse; a watchdog ends the
// process with a failure when the event loop outlives the main window.
#include "app/program.h"
#include "widgets/skincontrols.h"
#include "widgets/skinform.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>

namespace
{

QWidget* aboutBox()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("FAboutUs"))
            return window;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    bool aboutShown = false;
    const int result = runProgram(argc, argv, [&](TLimiter& window) {
        QTimer::singleShot(20000, [] {
            std::fprintf(stderr, "the program still runs 20 s after its window was closed\n");
            std::_Exit(1);
        });
        QTimer::singleShot(0, &window, [&] {
            (void)QTest::qWaitForWindowExposed(&window);
            QTest::mouseClick(window.bsSkinStatusPanel2, Qt::LeftButton);
            if (QWidget* box = aboutBox())
                aboutShown = QTest::qWaitForWindowExposed(box) && box->isVisible();
            auto* close = window.captionBar()->findChild<QToolButton*>("closeButton");
            QTest::mouseClick(close, Qt::LeftButton);
        });
    });
    std::printf("about box shown: %s; the entry returned %d\n", aboutShown ? "yes" : "no", result);
    return aboutShown && result == 0 ? 0 : 1;
}
