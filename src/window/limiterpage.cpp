// The limiter page of the main window: loudspeaker, amplifier and limiter
// presets, and the limiter threshold.
#include "window/mainwindow.h"

#include "core/pages.h"
#include "core/presets.h"
#include "widgets/refusalmessage.h"
#include "window/form.h"

#include <QScopedValueRollback>

namespace
{

template <class Preset> QStringList rowTexts(std::span<const Preset> presets)
{
    QStringList rows;
    for (const Preset& preset : presets)
        rows << QString::fromUtf8(preset.name.data(), static_cast<qsizetype>(preset.name.size()));
    return rows;
}

// The row of a list as an index into its table, or nullptr for no row.
template <class Preset> const Preset* chosenRow(std::span<const Preset> presets, int row)
{
    return row >= 0 && row < static_cast<int>(presets.size()) ? &presets[row] : nullptr;
}

} // namespace

// In the form, the loudspeaker's results lie on the page, over its panel,
// not in it: they are Tab stops, where a screen reader reads them, also
// while the panel is locked, and the panel's lock does not disable them.
// Tab goes from the threshold, where a calculation leaves the focus, on
// through those results, and takes the offset field last although it is
// shown at the top of its panel.
void TLimiter::setUpLimiterPage()
{
    bssCBHT->setRows(rowTexts(kv::loudspeakerPresets()));
    bssCBE->setRows(rowTexts(kv::amplifierPresets()));
    bssCBL->setRows(rowTexts(kv::limiterPresets()));

    form::name(bsscEP, bsSkinStdLabel8);
    form::name(bsscER, bsSkinStdLabel9);
    form::name(bsscEG, bsSkinStdLabel10);
    form::unit(bsSkinStdLabel8, bsSkinStdLabel6);
    form::unit(bsSkinStdLabel9, bsSkinStdLabel7);
    form::unit(bsSkinStdLabel10, bsSkinStdLabel11);
    form::name(bssceOffset, bsSkinLabel16);
    form::name(bssELH, bsSkinLabel15);

    connect(bssCBHT, &QComboBox::currentIndexChanged, this, &TLimiter::bssCBHTChange);
    connect(bssCBE, &QComboBox::currentIndexChanged, this, &TLimiter::bssCBEChange);
    connect(bssCRBhid, &QCheckBox::clicked, this, &TLimiter::bssCRBhidClick);
    connect(bssCBL, &QComboBox::currentIndexChanged, this, &TLimiter::bssCBLChange);
    connect(bsssbLimiter, &QToolButton::clicked, this, &TLimiter::bsssbLimiterClick);
    connect(bsssbClearLim, &QToolButton::clicked, this, &TLimiter::bsssbClearLimClick);
}

void TLimiter::bssCBHTChange()
{
    if (const auto* row = chosenRow(kv::loudspeakerPresets(), bssCBHT->currentIndex())) {
        bsscEP->setValue(row->power);
        bsscER->setValue(row->impedance);
        announce(form::said(QStringLiteral("Teljesítmény"), bsscEP, bsSkinStdLabel6->text()) +
                 QStringLiteral(", ") +
                 form::said(QStringLiteral("ellenállás"), bsscER, bsSkinStdLabel7->text()));
    }
}

void TLimiter::bssCBEChange()
{
    const int index = bssCBE->currentIndex();
    const auto* row = chosenRow(kv::amplifierPresets(), index);
    if (!row)
        return;
    if (!row->gain) {
        bssCRBhid->hide();
        return;
    }
    bsscEG->setValue(*row->gain);
    bssCRBhid->show();
    announceGain();
}

void TLimiter::bssCRBhidClick()
{
    // Decided by the flag, never by the box's tick.
    bridgeFlag = bridgeFlag == 1 ? 0 : 1;
    const auto* row = chosenRow(kv::amplifierPresets(), bssCBE->currentIndex());
    if (!row)
        return;
    const std::optional<double> gain = bridgeFlag == 1 ? row->bridged : row->normal;
    if (gain) {
        bsscEG->setValue(*gain);
        announceGain();
    }
}

void TLimiter::announceGain()
{
    announce(form::said(QStringLiteral("Erősítés"), bsscEG, bsSkinStdLabel11->text()));
}

void TLimiter::bssCBLChange()
{
    const auto* row = chosenRow(kv::limiterPresets(), bssCBL->currentIndex());
    if (row && row->offset) {
        bssceOffset->setValue(*row->offset);
        announce(form::said(QStringLiteral("Offset"), bssceOffset, QStringLiteral("dB")));
    }
}

void TLimiter::bsssbLimiterClick()
{
    const std::optional<kv::LimiterShown> shown =
        kv::limiterClick(bsscEP->value(), bsscER->value(), bsscEG->value(), bssceOffset->value(),
                         bssCBL->currentIndex(), decimalSeparator().toStdString());
    if (!shown) {
        kv::showRefusalMessage(this);
        return;
    }
    bsslCPP->setText(QString::fromStdString(shown->cpp));
    bsslRMS->setText(QString::fromStdString(shown->rms));
    bsslUmaxV->setText(QString::fromStdString(shown->umaxV));
    bsslUmaxdBu->setText(QString::fromStdString(shown->umaxDbu));
    bssELH->setText(QString::fromStdString(shown->threshold));
    bssELH->setFocus(Qt::OtherFocusReason); // before the lock, as on the SPL page
    form::lock({bsspH, bsspE, bssceOffset, bssCRBhid, bssCBL, bsssbLimiter});
    announce(form::lockedMessage());
}

void TLimiter::resetLimiterPage()
{
    form::unlock({bsspH, bsspE, bssceOffset, bssCRBhid, bssCBL, bsssbLimiter});
    bssCRBhid->hide();
    bssCRBhid->setChecked(false); // no click handling
    bridgeFlag = 0;
    // The results show their units until the first calculation.
    bsslCPP->setText(QStringLiteral("W"));
    bsslRMS->setText(QStringLiteral("W"));
    bsslUmaxV->setText(QStringLiteral("V"));
    bsslUmaxdBu->setText(QStringLiteral("dBu"));
    bssELH->clear();
}

void TLimiter::bsssbClearLimClick()
{
    const QScopedValueRollback quiet(clearing_, true);
    bssCBHT->setCurrentIndex(0);
    bsscEP->setValue(0);
    bsscER->setValue(0);
    bssCBE->setCurrentIndex(0);
    bsscEG->setValue(0);
    bssceOffset->setValue(0);
    bssCBL->setCurrentIndex(0);
    resetLimiterPage();
    bssCBHT->setFocus(Qt::OtherFocusReason);
}
