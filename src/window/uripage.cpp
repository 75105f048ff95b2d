// The URI page of the main window: the equivalent resistance of a series or
// parallel network, then the voltage or current distribution over it.
#include "window/mainwindow.h"

#include "core/pagecalc.h"
#include "core/pages.h"
#include "widgets/refusalmessage.h"
#include "window/form.h"

#include <QRadioButton>

namespace
{

const QStringList NetworkRows = {
    QStringLiteral("Soros -> 2 ellenállással"),
    QStringLiteral("Soros -> 3 ellenállással"),
    QStringLiteral("Soros -> 4 ellenállással"),
    QStringLiteral("Párhuzamos -> 2 ellenállással"),
    QStringLiteral("Párhuzamos -> 3 ellenállással"),
    QStringLiteral("Párhuzamos -> 4 ellenállással"),
};

// What each network's circuit picture shows, for a screen reader.
const QStringList NetworkPictures = {
    QStringLiteral("Soros kapcsolás 2 ellenállással"),
    QStringLiteral("Soros kapcsolás 3 ellenállással"),
    QStringLiteral("Soros kapcsolás 4 ellenállással"),
    QStringLiteral("Párhuzamos kapcsolás 2 ellenállással"),
    QStringLiteral("Párhuzamos kapcsolás 3 ellenállással"),
    QStringLiteral("Párhuzamos kapcsolás 4 ellenállással"),
};

} // namespace

std::array<float*, 4> TLimiter::resistanceMembers()
{
    return {&R1, &R2, &R3, &R4};
}

std::array<float*, 4> TLimiter::voltageMembers()
{
    return {&U1, &U2, &U3, &U4};
}

std::array<float*, 4> TLimiter::currentMembers()
{
    return {&I1, &I2, &I3, &I4};
}

// The distribution's controls (the radio group down to the part results)
// are the second stage, which the page's reset hides until the resistance
// is known. In the form the current and voltage fields lie over the radio
// group, beside its items.
void TLimiter::setUpUriPage()
{
    LRn = {LR1, LR2, LR3, LR4};
    bsscERn = {bsscER1, bsscER2, bsscER3, bsscER4};
    bssLUIn = {bssLUI1, bssLUI2, bssLUI3, bssLUI4};
    bssEUIn = {bssEUI1, bssEUI2, bssEUI3, bssEUI4};

    bssCBkapcsT->setRows(NetworkRows);
    for (int i = 0; i < 4; ++i) {
        form::startWithDecimals(bsscERn[i]);
        form::name(bsscERn[i], LRn[i]);
    }
    form::startWithDecimals(bsscEI);
    form::startWithDecimals(bsscEU);

    connect(bssCBkapcsT, &QComboBox::currentIndexChanged, this, &TLimiter::bssCBkapcsTChange);
    connect(bsssbEllenallas, &QToolButton::clicked, this, &TLimiter::bsssbEllenallasClick);
    connect(bsssbURIClear, &QToolButton::clicked, this, &TLimiter::bsssbURIClearClick);
    connect(RGE, &kv::RadioGroup::clicked, this, &TLimiter::RGEClick);
    connect(bsscEI, &kv::NumericEdit::entered, this, &TLimiter::bsscEIEnter);
    connect(bsscEU, &kv::NumericEdit::entered, this, &TLimiter::bsscEUEnter);
    connect(bsssbUI, &QToolButton::clicked, this, &TLimiter::bsssbUIClick);

    // The radio group's items, made from the form's texts, go into the
    // form's Tab order between the resistance and the fields beside them.
    setTabOrder(bssEEeredo, RGE->item(0));
    setTabOrder(RGE->item(0), RGE->item(1));
    setTabOrder(RGE->item(1), bsscEI);
}

void TLimiter::bssCBkapcsTChange()
{
    const int k = bssCBkapcsT->currentIndex();
    const int n = kv::resistorCount(k);
    if (n == 0)
        return;
    bsspR->setCaption(kv::isSeriesNetwork(k) ? QStringLiteral("Soros kapcsolás")
                                             : QStringLiteral("Párhuzamos kapcsolás"));
    IE->setPicture(k, NetworkPictures[k]);
    LRn[2]->setVisible(n >= 3);
    bsscERn[2]->setVisible(n >= 3);
    LRn[3]->setVisible(n >= 4);
    bsscERn[3]->setVisible(n >= 4);
}

void TLimiter::bsssbEllenallasClick()
{
    const int k = bssCBkapcsT->currentIndex();
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = bsscERn[i]->value();
    const kv::NetworkClick click = kv::networkClick(k, values, decimalSeparator().toStdString());
    const int n = click.count;
    if (n == 0)
        return;
    const std::array<float*, 4> members = resistanceMembers();
    for (int i = 0; i < n; ++i)
        *members[i] = click.stored[i];
    if (!click.equivalent) {
        kv::showRefusalMessage(this);
        return;
    }

    RGE->show();
    bsscEI->show();
    bsscEU->show();
    Re = *click.equivalent;
    bssEEeredo->setText(QString::fromStdString(click.shown));
    bssEEeredo->setFocus(Qt::OtherFocusReason); // before the lock, as on the SPL page
    bssCBkapcsT->setEnabled(false);
    for (int i = 0; i < n; ++i)
        bsscERn[i]->setEnabled(false);
    bsssbEllenallas->setEnabled(false);
    announce(form::lockedMessage());
}

void TLimiter::resetUriPage()
{
    form::unlock({bssCBkapcsT, bsscERn[0], bsscERn[1], bsscERn[2], bsscERn[3], bsssbEllenallas});
    bssEEeredo->clear();
    // The distribution waits for a network: its controls are hidden.
    RGE->setItemIndex(-1);
    form::unlock({RGE, bsssbUI});
    bssEUI->clear();
    form::hide({RGE, bsscEI, bsscEU, bsssbUI, bssLUI, bssEUI});
    for (int i = 0; i < 4; ++i) {
        bssLUIn[i]->hide();
        bssEUIn[i]->hide();
    }
}

void TLimiter::bsssbURIClearClick()
{
    bssCBkapcsT->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i) {
        bsscERn[i]->setValue(0);
        if (i >= 2) {
            bsscERn[i]->hide();
            LRn[i]->hide();
        }
    }
    IE->setPicture(0, NetworkPictures[0]);
    // Locked from now on, unlike at start: after a clear the given quantity
    // is chosen in the radio group first, which then unlocks its field. (At
    // start either field may be clicked straight into, which chooses it.)
    for (kv::NumericEdit* field : {bsscEI, bsscEU}) {
        field->setValue(0);
        field->setEnabled(false);
    }
    resetUriPage();
    bssCBkapcsT->setFocus(Qt::OtherFocusReason);
}

void TLimiter::RGEClick()
{
    const int k = RGE->itemIndex();
    if (k != 0 && k != 1)
        return;
    kv::NumericEdit* chosen = k == 0 ? bsscEI : bsscEU;
    kv::NumericEdit* other = k == 0 ? bsscEU : bsscEI;
    other->hide();
    chosen->setEnabled(true);
    RGE->setEnabled(false);
    chosen->setFocus(Qt::OtherFocusReason);
    bsssbUI->show();
}

void TLimiter::bsscEIEnter()
{
    RGE->setItemIndex(0);
}

void TLimiter::bsscEUEnter()
{
    RGE->setItemIndex(1);
}

void TLimiter::bsssbUIClick()
{
    const int item = RGE->itemIndex();
    if (item != 0 && item != 1)
        return;
    const auto given = item == 0 ? kv::Given::Current : kv::Given::Voltage;
    kv::NumericEdit* field = given == kv::Given::Current ? bsscEI : bsscEU;
    const kv::DistributionClick click =
        kv::distributionClick(bssCBkapcsT->currentIndex(), given, field->value(), {R1, R2, R3, R4},
                              Re, decimalSeparator().toStdString());
    // The given total is stored as read, refused or not.
    (given == kv::Given::Current ? I : U) = click.storedGiven;
    if (!click.shown) {
        kv::showRefusalMessage(this);
        return;
    }
    const kv::DistributionShown& shown = *click.shown;

    bssEUI->show();
    bssLUI->show();
    I = shown.current;
    U = shown.voltage;
    bssEUI->setText(QString::fromStdString(shown.total));
    bssLUI->setText(QString::fromStdString(shown.totalCaption));
    bssEUI->setAccessibleName(given == kv::Given::Current ? QStringLiteral("U")
                                                          : QStringLiteral("I"));
    const int n = shown.count;
    if (n > 0) {
        for (int i = 0; i < 4; ++i)
            bssLUIn[i]->setVisible(i < n);
        for (int i = 0; i < 4; ++i)
            bssEUIn[i]->setVisible(i < n);
        const std::array<float*, 4> members = shown.series ? voltageMembers() : currentMembers();
        for (int i = 0; i < n; ++i)
            *members[i] = shown.parts[i];
        for (int i = 0; i < n; ++i) {
            bssLUIn[i]->setText(QString::fromStdString(shown.partCaptions[i]));
            bssEUIn[i]->setText(QString::fromStdString(shown.partTexts[i]));
            form::name(bssEUIn[i], bssLUIn[i]);
        }
    }
    // Written first, then focused: a screen reader reads what the focus
    // lands on, not what is written after. Focused before the lock, as on
    // the SPL page.
    bssEUI->setFocus(Qt::OtherFocusReason);
    bsssbUI->setEnabled(false);
    field->setEnabled(false);
    announce(form::lockedMessage());
}
