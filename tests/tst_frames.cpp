// Every framed control and skinned window is drawn with its whole frame at
// any scale: at 125, 150 and 175 % a frame's right or bottom line can fall
// on a device pixel that the control's inner part paints over. Runs at each
// scale (see CMakeLists.txt) and reads the frame's pixels on each side of
// each control.
#include "widgets/calcpopup.h"
#include "widgets/skin.h"
#include "widgets/skincontrols.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

#include <cmath>
#include <optional>

using testing::WindowFixture;

namespace
{

bool isFramed(const QWidget* widget)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->hasFrame();
    if (auto* list = qobject_cast<const QComboBox*>(widget))
        return list->hasFrame();
    if (auto* frame = qobject_cast<const QFrame*>(widget)) {
        if (frame->frameShape() != QFrame::NoFrame && frame->frameShape() != QFrame::HLine &&
            frame->frameShape() != QFrame::VLine && frame->frameWidth() > 0)
            return true;
    }
    return qobject_cast<const kv::SkinPanel*>(widget) ||
           qobject_cast<const kv::FramedLabel*>(widget) ||
           qobject_cast<const kv::StatusPanel*>(widget);
}

int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Whether the line across one side of a control, at one point along it,
// holds a frame: from outside in, a line that stands out from what is
// outside the control and ends within a frame's width (what follows it
// differs from it), or, for a control whose frame colour is known
// (`known`), a pixel of that colour. `outward` is the direction out of the
// control, one device pixel long; `edge` the control's outermost device
// pixel on that line; `band` how many device pixels a frame covers at most.
// A window's own border has nothing outside it in the picture.
bool frameAt(const QImage& shot, QPoint edge, QPoint outward, int band, std::optional<QRgb> known)
{
    const auto pixel = [&shot](QPoint at) {
        at.setX(std::clamp(at.x(), 0, shot.width() - 1));
        at.setY(std::clamp(at.y(), 0, shot.height() - 1));
        return shot.pixel(at);
    };
    const QPoint beyond = edge + outward * 2;
    const bool hasOutside = shot.rect().contains(beyond);
    const QRgb outside = pixel(beyond);
    for (int step = hasOutside ? -1 : 0; step < band; ++step) {
        const QRgb line = pixel(edge - outward * step);
        if (hasOutside && distance(line, outside) < 24)
            continue;
        if (known)
            return distance(line, *known) < 16;
        for (int inner = step + 1; inner <= step + band; ++inner) {
            if (distance(pixel(edge - outward * inner), line) >= 24)
                return true;
        }
        return false;
    }
    return false;
}

// Reads the frames of `window` as it is drawn now: its own border (of the
// colour `border`, or, for a popup that Qt's style draws, a line that ends
// within a frame's width) and every framed control in it, each side at
// three points. Adds what is broken to `broken`, named with `where`;
// returns how many sides it read.
int readFrames(QWidget* window, const QString& where, QStringList& broken,
               std::optional<QRgb> border = QColor(kv::skin::Border).rgb())
{
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();
    // A frame line one logical pixel wide covers at most this many device
    // pixels, rounded either way.
    const int band = int(std::ceil(scale)) + 1;
    QList<QWidget*> framed{window};
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isVisible() && isFramed(control))
            framed << control;
    }
    int checked = 0;
    for (QWidget* control : framed) {
        // A panel's caption band meets its top line in a near colour.
        std::optional<QRgb> known;
        if (control == window)
            known = border;
        else if (qobject_cast<kv::SkinPanel*>(control))
            known = QColor(kv::skin::PanelFrame).rgb();
        const QRectF area(QPointF(control->mapTo(window, QPoint(0, 0))) * scale,
                          QSizeF(control->size()) * scale);
        const int left = int(std::floor(area.left()));
        const int top = int(std::floor(area.top()));
        const int right = int(std::ceil(area.right())) - 1;
        const int bottom = int(std::ceil(area.bottom())) - 1;
        for (const qreal along : {0.3, 0.5, 0.7}) {
            const int x = int(area.left() + area.width() * along);
            const int y = int(area.top() + area.height() * along);
            const struct {
                const char* side;
                QPoint edge;
                QPoint outward;
            } sides[] = {{"left", {left, y}, {-1, 0}},
                         {"right", {right, y}, {1, 0}},
                         {"top", {x, top}, {0, -1}},
                         {"bottom", {x, bottom}, {0, 1}}};
            for (const auto& side : sides) {
                ++checked;
                if (!frameAt(shot, side.edge, side.outward, band, known))
                    broken << QStringLiteral("%1 (%2): %3 side at %4,%5")
                                  .arg(control->objectName(), where, QLatin1String(side.side))
                                  .arg(side.edge.x())
                                  .arg(side.edge.y());
            }
        }
    }
    return checked;
}

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void everyFramedControlIsWhole();
};

// The pages, the refusal message, the field's calculator, the history
// list's menu and a drop-down list's rows.
void TestFrames::everyFramedControlIsWhole()
{
    WindowFixture f;
    QVERIFY(f.active);
    // The scale this run is for, as the platform gives it.
    const int percent = qEnvironmentVariableIsSet("KV_SCALE") ? qEnvironmentVariableIntValue("KV_SCALE")
                                                              : 100;
    QCOMPARE(qRound(f.window.devicePixelRatio() * 100), percent);
    // A line in each history list, selected, as after a calculation and a
    // click on the line.
    for (const char* name : {"bsslbSPL", "bsslbErosites"}) {
        auto* history = f.find<QListWidget>(name);
        history->addItem(QStringLiteral("Kert.....121,98 dB/1m.....114,02 dB/2,5m"));
        history->setCurrentRow(0);
    }
    QStringList broken;
    int checked = 0;
    QTabWidget* pages = f.window.bsSkinPageControl1;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        checked += readFrames(&f.window, QStringLiteral("page %1").arg(page), broken);
    }
    QVERIFY(checked > 100);
    pages->setCurrentIndex(0);

    int refusalChecked = 0;
    {
        testing::ModalWatch refusal([&](QWidget* dialog) {
            refusalChecked += readFrames(dialog, QStringLiteral("refusal"), broken);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        f.click("bsssbSPLCal"); // nothing typed: refused
        QVERIFY(refusal.seen());
    }
    QVERIFY(refusalChecked > 0);
    auto* field = f.field("bsscEmaxP");
    field->openCalculator();
    QTRY_VERIFY(field->isCalculatorOpen());
    auto* calculator = static_cast<QWidget*>(field->calculator());
    QVERIFY(QTest::qWaitForWindowExposed(calculator));
    // The popup's own border and its display's frame.
    QVERIFY(readFrames(calculator, QStringLiteral("calculator"), broken) >= 2 * 12);
    field->closeCalculator();

    // The history list's menu and a drop-down list's rows, drawn by Qt's
    // style.
    auto* history = f.find<QListWidget>("bsslbSPL");
    int menuChecked = 0;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (QTest::qWaitForWindowExposed(menu))
                menuChecked = readFrames(menu, QStringLiteral("menu"), broken, std::nullopt);
            menu->close();
        }
    });
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5),
                                history->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(history->viewport(), &menuAsked);
    QCOMPARE(menuChecked, 12); // its own border: nothing framed in it
    pages->setCurrentIndex(2);
    auto* presets = f.find<QComboBox>("bssCBHT");
    presets->showPopup();
    QWidget* rows = presets->view()->window();
    QTRY_VERIFY(rows->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(rows));
    QVERIFY(readFrames(rows, QStringLiteral("drop-down list"), broken, std::nullopt) >= 12);
    presets->hidePopup();

    broken.removeDuplicates();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFrames)
#include "tst_frames.moc"
