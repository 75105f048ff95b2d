// The amplifier gain page of the main window.
#include "window/mainwindow.h"

#include "core/pages.h"
#include "widgets/historylist.h"
#include "widgets/refusalmessage.h"
#include "widgets/skin.h"
#include "widgets/skincontrols.h"
#include "window/form.h"
#include "window/historypages.h"

#include <QLabel>

using namespace historypages;

void TLimiter::buildGainPage()
{
    using form::place;
    QWidget* page = bsSkinTabSheet2;

    bsSkinPanel2 = place<kv::SkinPanel>(page, "bsSkinPanel2", QRect(3, 3, 380, 122),
                                        QStringLiteral("Bemenő adatok"));
    bsSkinPanel4 = place<kv::SkinPanel>(page, "bsSkinPanel4", QRect(3, 128, 380, 153),
                                        QStringLiteral("Kimenő adatok"));

    QWidget* in = bsSkinPanel2;
    bssEEnev = placeNameRow(in, "bsSkinLabel7", bsSkinLabel7, "bssEEnev");
    // The second row is left empty.
    placeNumberRows(*this, in,
                    {{{&TLimiter::bsSkinLabel8, "bsSkinLabel8"},
                      "Erősítő kim.P(8ohm):",
                      {&TLimiter::bsscEEP, "bsscEEP"},
                      73,
                      1000000,
                      2,
                      false,
                      {&TLimiter::bsSkinStdLabel4, "bsSkinStdLabel4"},
                      "W"},
                     {{&TLimiter::bsSkinLabel9, "bsSkinLabel9"},
                      "Ube:",
                      {&TLimiter::bsscEEU, "bsscEEU"},
                      97,
                      10000,
                      3,
                      false,
                      {&TLimiter::bsSkinStdLabel5, "bsSkinStdLabel5"},
                      "V"}});

    QWidget* out = bsSkinPanel4;
    placeOutputParts(*this, out,
                     {{&TLimiter::bsssbCalcEr, "bsssbCalcEr"},
                      &TLimiter::bsssbCalcErClick,
                      {&TLimiter::bsSkinSpeedButton5, "bsSkinSpeedButton5"},
                      &TLimiter::bsSkinSpeedButton5Click,
                      {&TLimiter::bsslbErosites, "bsslbErosites"},
                      {&TLimiter::bsSkinSpeedButton2, "bsSkinSpeedButton2"},
                      &TLimiter::bsSkinSpeedButton2Click});
    bsSkinLabel10 = place<kv::FramedLabel>(out, "bsSkinLabel10", QRect(102, 36, 112, RowH),
                                           QStringLiteral("Erősítés:"));
    bssEEE = form::resultField(out, "bssEEE", QRect(218, 36, 154, RowH));
    form::name(bssEEE, bsSkinLabel10);

    // The input voltage comes before the power although it is shown below it.
    setTabOrder(bssEEnev, bsscEEU);
    setTabOrder(bsscEEU, bsscEEP);
    setTabOrder(bsscEEP, bsslbErosites);
    setTabOrder(bsslbErosites, bssEEE);
}

void TLimiter::bsssbCalcErClick()
{
    const kv::GainClick click =
        kv::gainClick(bssEEnev->text().toStdString(), bsscEEP->value(), bsscEEU->value(),
                      bssEEE->text().toStdString(), decimalSeparator().toStdString());
    if (click.shown) {
        bssEEE->setText(QString::fromStdString(*click.shown));
        form::lock({bssEEnev, bsscEEP, bsscEEU, bsssbCalcEr});
        bssEEE->setFocus(Qt::OtherFocusReason);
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
