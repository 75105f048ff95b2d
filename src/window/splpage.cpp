// The SPL page of the main window: a loudspeaker's sound pressure at 1 m and at a distance.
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

void TLimiter::buildSplPage()
{
    using form::place;
    QWidget* page = bsSkinTabSheet1;

    bsSkinPanel1 = place<kv::SkinPanel>(page, "bsSkinPanel1", QRect(3, 3, 380, 122),
                                        QStringLiteral("Bemenő adatok"));
    bsSkinPanel3 = place<kv::SkinPanel>(page, "bsSkinPanel3", QRect(3, 128, 380, 153),
                                        QStringLiteral("Kimenő adatok"));

    QWidget* in = bsSkinPanel1;
    bssEnev = placeNameRow(in, "bsSkinLabel1", bsSkinLabel1, "bssEnev");
    placeNumberRows(*this, in,
                    {{{&TLimiter::bsSkinLabel2, "bsSkinLabel2"},
                      "Hangfal max P:",
                      {&TLimiter::bsscEmaxP, "bsscEmaxP"},
                      49,
                      1000000,
                      2,
                      false,
                      {&TLimiter::bsSkinStdLabel1, "bsSkinStdLabel1"},
                      "W"},
                     {{&TLimiter::bsSkinLabel3, "bsSkinLabel3"},
                      "Hangfal érzékenység:",
                      {&TLimiter::bsscEE, "bsscEE"},
                      73,
                      1000,
                      2,
                      false,
                      {&TLimiter::bsSkinStdLabel2, "bsSkinStdLabel2"},
                      "dB/1W/1m"},
                     {{&TLimiter::bsSkinLabel4, "bsSkinLabel4"},
                      "Hangfaltól való táv.:",
                      {&TLimiter::bsscET, "bsscET"},
                      97,
                      100000,
                      2,
                      true,
                      {&TLimiter::bsSkinStdLabel3, "bsSkinStdLabel3"},
                      "m"}});

    QWidget* out = bsSkinPanel3;
    placeOutputParts(*this, out,
                     {{&TLimiter::bsssbSPLCal, "bsssbSPLCal"},
                      &TLimiter::bsssbSPLCalClick,
                      {&TLimiter::bsSkinSpeedButton3, "bsSkinSpeedButton3"},
                      &TLimiter::bsSkinSpeedButton3Click,
                      {&TLimiter::bsslbSPL, "bsslbSPL"},
                      {&TLimiter::bsSkinSpeedButton1, "bsSkinSpeedButton1"},
                      &TLimiter::bsSkinSpeedButton1Click});
    bsSkinLabel5 = place<kv::FramedLabel>(out, "bsSkinLabel5", QRect(102, 25, 112, RowH),
                                          QStringLiteral("Hangnyomás 1m:"));
    bssEH = form::resultField(out, "bssEH", QRect(218, 25, 154, RowH));
    bsSkinLabel6 = place<kv::FramedLabel>(out, "bsSkinLabel6", QRect(102, 47, 112, RowH),
                                          QStringLiteral("Hangnyomás Xm:"));
    bssEPl = form::resultField(out, "bssEPl", QRect(218, 47, 154, RowH));
    form::name(bssEH, bsSkinLabel5);
    form::name(bssEPl, bsSkinLabel6);

    // The name comes after the three numbers although it is shown above them.
    setTabOrder(bsscEmaxP, bsscEE);
    setTabOrder(bsscEE, bsscET);
    setTabOrder(bsscET, bssEnev);
    setTabOrder(bssEnev, bsslbSPL);
    setTabOrder(bsslbSPL, bssEH);
    setTabOrder(bssEH, bssEPl);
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
        form::lock({bssEnev, bsscEmaxP, bsscEE, bsscET, bsssbSPLCal});
        bssEH->setFocus(Qt::OtherFocusReason);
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
