#include "widgets/refusalmessage.h"

#include "widgets/skinform.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kv
{
namespace
{

// A dialog in the main window's look: the skin's title strip over a
// one-pixel border, with no caption-bar buttons. OK is both the default and
// the cancel button: Esc presses it too.
class RefusalDialog : public QDialog
{
public:
    explicit RefusalDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
    }
    void reject() override { accept(); }

protected:
    void paintEvent(QPaintEvent*) override { paintWindowFrame(this); }
};

} // namespace

QString refusalCaption()
{
    return QStringLiteral("Kvintora üzenet");
}

QString refusalText()
{
    return QStringLiteral("Message:\t\t\t\nA muvelet 0-val és negatív számmal nem hajtható végre!");
}

void showRefusalMessage(QWidget* parent)
{
    RefusalDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("refusalMessage"));
    dialog.setWindowTitle(refusalCaption());
    dialog.setModal(true);

    auto* text = new QLabel(refusalText(), &dialog);
    text->setObjectName(QStringLiteral("text"));
    text->setTextFormat(Qt::PlainText);

    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* caption = new CaptionStrip(&dialog);
    caption->setTitle(refusalCaption());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 12);
    body->setSpacing(14);
    body->addWidget(text);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(caption);
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    dialog.adjustSize();
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    ok->setFocus();
    dialog.exec();
}

} // namespace kv
