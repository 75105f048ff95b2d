// The amplifier gain page of the main window.
#include "window/mainwindow.h"

#include "core/pages.h"
#include "widgets/historylist.h"
#include "widgets/refusalmessage.h"
#include "window/form.h"
#include "window/historypages.h"

using namespace historypages;

// In the form, the input panel's second row is left empty, and Tab takes
// the input voltage before the power although it is shown below it.
void TLimiter::setUpGainPage()
{
    form::name(bssEEnev, bsSkinLabel7);
    nameNumberRow(bsSkinLabel8, bsscEEP, bsSkinStdLabel4);
    nameNumberRow(bsSkinLabel9, bsscEEU, bsSkinStdLabel5);
    form::name(bssEEE, bsSkinLabel10);
    connectOutputParts(*this, {bsssbCalcEr, &TLimiter::bsssbCalcErClick, bsSkinSpeedButton5,
                               &TLimiter::bsSkinSpeedButton5Click, bsslbErosites,
                               bsSkinSpeedButton2, &TLimiter::bsSkinSpeedButton2Click});
}

void TLimiter::bsssbCalcErClick()
{
    const kv::GainClick click =
        kv::gainClick(bssEEnev->text().toStdString(), bsscEEP->value(), bsscEEU->value(),
                      bssEEE->text().toStdString(), decimalSeparator().toStdString());
    if (click.shown) {
        bssEEE->setText(QString::fromStdString(*click.shown));
        bssEEE->setFocus(Qt::OtherFocusReason); // before the lock, as on the SPL page
        form::lock({bssEEnev, bsscEEP, bsscEEU, bsssbCalcEr});
        announce(form::lockedMessage());
    } else {
        kv::showRefusalMessage(this);
    }
    bsslbErosites->appendLine(QString::fromStdString(click.historyLine));
}

void TLimiter::resetGainPage()
{
    bssEEnev->clear();
    bsscEEU->setValue(0.775); // the line level of 0 dBu
    form::unlock({bssEEnev, bsscEEP, bsscEEU, bsssbCalcEr});
    bssEEE->clear();
}

void TLimiter::bsSkinSpeedButton5Click()
{
    bsscEEP->setValue(0);
    resetGainPage();
    bssEEnev->setFocus(Qt::OtherFocusReason);
}

void TLimiter::bsSkinSpeedButton2Click()
{
    bsslbErosites->clear();
}
