// The SPL page of the main window: a loudspeaker's sound pressure at 1 m and at a distance.
#include "window/mainwindow.h"

#include "core/pages.h"
#include "widgets/historylist.h"
#include "widgets/refusalmessage.h"
#include "widgets/skin.h"
#include "window/form.h"
#include "window/historypages.h"

using namespace historypages;

// In the form, Tab takes the name after the three numbers although it is
// shown above them.
void TLimiter::setUpSplPage()
{
    form::name(bssEnev, bsSkinLabel1);
    nameNumberRow(bsSkinLabel2, bsscEmaxP, bsSkinStdLabel1);
    nameNumberRow(bsSkinLabel3, bsscEE, bsSkinStdLabel2);
    nameNumberRow(bsSkinLabel4, bsscET, bsSkinStdLabel3);
    form::startWithDecimals(bsscET);
    form::name(bssEH, bsSkinLabel5);
    form::name(bssEPl, bsSkinLabel6);
    connectOutputParts(*this, {bsssbSPLCal, &TLimiter::bsssbSPLCalClick, bsSkinSpeedButton3,
                               &TLimiter::bsSkinSpeedButton3Click, bsslbSPL, bsSkinSpeedButton1,
                               &TLimiter::bsSkinSpeedButton1Click});
}

void TLimiter::bsssbSPLCalClick()
{
    const kv::SplClick click =
        kv::splClick(bssEnev->text().toStdString(), bsscEmaxP->value(), bsscEE->value(),
                     bsscET->value(), {bssEH->text().toStdString(), bssEPl->text().toStdString()},
                     decimalSeparator().toStdString());
    if (click.shown) {
        bssEH->setText(QString::fromStdString(click.shown->atOneMetre));
        bssEPl->setText(QString::fromStdString(click.shown->atDistance));
        // Focused before the inputs lock: a locked input that has the
        // focus hands it on to the next control first, which a screen
        // reader would read.
        bssEH->setFocus(Qt::OtherFocusReason);
        form::lock({bssEnev, bsscEmaxP, bsscEE, bsscET, bsssbSPLCal});
        announce(form::lockedMessage());
    } else {
        kv::showRefusalMessage(this);
    }
    bsslbSPL->appendLine(QString::fromStdString(click.historyLine));
    bsSkinSpeedButton1->setImage(kv::ButtonImage::TrashFull);
}

void TLimiter::resetSplPage()
{
    bssEnev->clear();
    form::unlock({bssEnev, bsscEmaxP, bsscEE, bsscET, bsssbSPLCal});
    bssEH->clear();
    bssEPl->clear();
}

void TLimiter::bsSkinSpeedButton3Click()
{
    for (kv::NumericEdit* field : {bsscEmaxP, bsscEE, bsscET})
        field->setValue(0);
    resetSplPage();
    bsscEmaxP->setFocus(Qt::OtherFocusReason);
}

void TLimiter::bsSkinSpeedButton1Click()
{
    bsslbSPL->clear();
    bsSkinSpeedButton1->setImage(kv::ButtonImage::TrashEmpty);
}
