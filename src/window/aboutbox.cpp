#include "window/aboutbox.h"

#include "widgets/fonts.h"
#include "widgets/skincontrols.h"
#include "window/versioninfo.h"

#include <QApplication>
#include <QBitmap>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

namespace
{

// The picture's own colours.
const QColor Field(0x6e, 0x0c, 0x12);    // dark red
const QColor Bar(0x33, 0x05, 0x08);      // behind the links
const QColor LogoRing(0xe8, 0xb9, 0x3c); // gold
const QColor LogoLetter(0xf3, 0xd0, 0x6a);

void drawPicture(QPainter& p)
{
    const QRectF box(0, 0, TFAboutUs::PictureSize.width(), TFAboutUs::PictureSize.height());
    p.fillRect(box, Qt::white); // the corners cut away
    p.setPen(Qt::NoPen);
    p.setBrush(Field);
    p.drawRoundedRect(box, 18, 18);

    // Two dark bars behind the web and e-mail lines.
    p.setBrush(Bar);
    p.drawRoundedRect(QRectF(12, 117, 196, 15), 4, 4);
    p.drawRoundedRect(QRectF(12, 133, 196, 15), 4, 4);

    // The maker's logo at the lower right: a "B" in a ring with sound waves.
    const QPointF centre(256, 122);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(LogoRing, 3));
    p.drawEllipse(centre, 21, 21);
    for (int i = 1; i <= 2; ++i) {
        const double r = 21 + 6 * i;
        QColor wave = LogoRing;
        wave.setAlpha(200 - 60 * i);
        p.setPen(QPen(wave, 2));
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
    QFont font(kv::serifFamily());
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(LogoLetter);
    p.drawText(QRectF(centre.x() - 20, centre.y() - 20, 40, 40), Qt::AlignCenter,
               QStringLiteral("B"));
}

// The picture in front of which the labels stand; it paints itself as
// vector art, so it stays sharp at any scaling.
class PictureWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        drawPicture(p);
    }
};

template <class Label = QLabel>
Label* addLabel(QWidget* parent, const char* name, const QPoint& at, const QString& text,
                const QFont& font, const QColor& colour)
{
    auto* label = new Label(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at); // sized to its text when the box is first shown
    return label;
}

// The box was laid out in Times New Roman, or a face with its metrics.
QFont serif(int pixels, bool bold, bool underline)
{
    QFont font(kv::serifFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace

TFAboutUs::TFAboutUs(QWidget* parent, const QString& executable)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      executable_(executable.isEmpty() ? QCoreApplication::applicationFilePath() : executable)
{
    setObjectName(QStringLiteral("FAboutUs"));
    // Closing the main window ends the program, whether or not the box is
    // shown: the box never keeps the event loop alive.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Kvintora kalkulátor névjegye"));
    setWindowOpacity(245.0 / 255.0);
    setFixedSize(PictureSize);
    move(0, 0);

    BMShapedForm1 = new PictureWidget(this);
    BMShapedForm1->setObjectName(QStringLiteral("BMShapedForm1"));
    BMShapedForm1->setGeometry(QRect(QPoint(0, 0), PictureSize));
    BMShapedForm1->installEventFilter(this);
    BMShapedForm1->setFocusPolicy(Qt::ClickFocus); // holds the keyboard, no Tab stop

    QFont title = serif(32, true, true);
    title.setItalic(true);
    const QFont text = serif(13, true, false);
    const QFont link = serif(13, false, true);
    QWidget* p = BMShapedForm1;
    Label1 = addLabel(p, "Label1", {19, -3}, QStringLiteral("Kvintora"), title, Grey);
    Label2 = addLabel(p, "Label2", {19, 70}, QStringLiteral("Írta: Bravonix fejlesztőcsapat"), text,
                      Grey);
    Label5 = addLabel(p, "Label5", {19, 85}, QStringLiteral("Megrendelő: Kvintora"), text, Grey);
    Label6 = addLabel(p, "Label6", {19, 100}, QStringLiteral("Version:"), text, Grey);
    Label7 = addLabel(p, "Label7", {72, 100}, QStringLiteral("Na"), text, Grey);
    Label3 = addLabel(p, "Label3", {106, 31}, QStringLiteral("Kalkulátor"), title, Grey);
    lWEB = addLabel<kv::LinkLabel>(p, "lWEB", {19, 117}, webAddress(), link, Yellow);
    lEmail = addLabel<kv::LinkLabel>(p, "lEmail", {19, 132}, emailAddress(), link, Yellow);
    lWEB->setAccessibleName(QStringLiteral("A fejlesztő honlapja"));
    lEmail->setAccessibleName(QStringLiteral("E-mail a fejlesztőnek"));
    connect(lWEB, &kv::LinkLabel::activated, this, &TFAboutUs::lWEBClick);
    connect(lEmail, &kv::LinkLabel::activated, this, &TFAboutUs::lEmailClick);
    // Clicks on the other labels are clicks on the picture.
    for (QLabel* label : {Label1, Label2, Label5, Label6, Label7, Label3})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    sxVersionInfo = new TsxVersionInfo(this);
    sxVersionInfo->setObjectName(QStringLiteral("sxVersionInfo"));
}

QString TFAboutUs::webAddress()
{
    return QStringLiteral("https://www.bravonix.hu");
}

QString TFAboutUs::emailAddress()
{
    return QStringLiteral("info@bravonix.hu");
}

void TFAboutUs::showEvent(QShowEvent* event)
{
    // The fonts and the shape are worked out when the box is first shown,
    // not at start-up, when it is created hidden.
    if (!prepared_) {
        prepared_ = true;
        setMask(shapeOf(picture()));
        for (QLabel* label : BMShapedForm1->findChildren<QLabel*>())
            label->adjustSize();
    }
    QWidget::showEvent(event);
}

void TFAboutUs::showAndRaise()
{
    // Every opening starts with the focus on the picture, not on a link,
    // so Enter hides the box.
    BMShapedForm1->setFocus(Qt::OtherFocusReason);
    if (QWidget* active = QApplication::activeWindow(); active && active != this)
        returnTo_ = active;
    show();
    raise();
    activateWindow();
}

QPoint TFAboutUs::placement(const QSize& screen, const QSize& box)
{
    return {(screen.width() - box.width()) / 2, (screen.height() - box.height()) / 3};
}

QImage TFAboutUs::picture()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    QPainter p(&image);
    drawPicture(p); // no antialiasing: the edge is the shape
    return image;
}

QRegion TFAboutUs::shapeOf(const QImage& picture)
{
    const QRgb cutAway = picture.pixel(0, picture.height() - 1);
    return QRegion(QBitmap::fromImage(picture.createMaskFromColor(cutAway, Qt::MaskInColor)));
}

void TFAboutUs::FormActivate()
{
    for (QLabel* label : {lEmail, lWEB}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, GoldenYellow);
        label->setPalette(palette);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(placement(screen->geometry().size(), frameGeometry().size()));
    // The full path: the version shows whatever the working directory is.
    sxVersionInfo->SetFileName(executable_);
    Label7->setText(sxVersionInfo->FileVersion());
    Label7->adjustSize();
    // The picture holds the focus: named by what the box says, it is what
    // a screen reader reads when the box opens.
    BMShapedForm1->setAccessibleName(QStringList{Label1->text() + QLatin1Char(' ') + Label3->text(),
                                                 Label2->text(), Label5->text(),
                                                 Label6->text() + QLatin1Char(' ') + Label7->text()}
                                         .join(QStringLiteral(". ")));
}

void TFAboutUs::BMShapedForm1Click()
{
    const bool wasActive = isActiveWindow();
    hide();
    // The keyboard goes back where it was, whatever the window manager
    // chooses to activate next.
    if (wasActive && returnTo_ && returnTo_->isVisible())
        returnTo_->activateWindow();
}

void TFAboutUs::lWEBClick()
{
    QDesktopServices::openUrl(QUrl(webAddress()));
}

void TFAboutUs::lEmailClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + emailAddress()));
}

bool TFAboutUs::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

// Esc and Enter hide the box as a click on the picture does; Enter on a
// link with the focus opens the link instead (the link takes the key).
void TFAboutUs::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BMShapedForm1Click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool TFAboutUs::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                       type == QEvent::MouseButtonRelease;
    if (!mouse || watched != BMShapedForm1)
        return QWidget::eventFilter(watched, event);
    const auto* m = static_cast<QMouseEvent*>(event);

    // Dragging moves the box, releasing the button is a click.
    if (type == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        pressed_ = true;
        dragStart_ = m->globalPosition().toPoint();
        windowStart_ = pos();
    } else if (type == QEvent::MouseMove && pressed_ && m->buttons() == Qt::LeftButton) {
        move(windowStart_ + m->globalPosition().toPoint() - dragStart_);
    } else if (type == QEvent::MouseButtonRelease && pressed_ && m->button() == Qt::LeftButton) {
        pressed_ = false;
        BMShapedForm1Click();
    }
    return true;
}
