/*
 * A framed form that edits four run details under a label showing the equipment and operator. load
 * and save move the four fields to and from the program's ini, opened through openProgramIni.
 * Fields are paired with kKeys by position. details() returns the fields' text with whitespace
 * simplified, and save writes that same cleaned text.
 */
#include "views/RunDetailsPanel.h"

#include "files/ProgramIni.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace calorvue {

namespace {
// The order must match the edits in load and the values in save: wafer, station, lot, comment.
const char *const kKeys[] = {"rundetails/wafer", "rundetails/station", "rundetails/lot",
                             "rundetails/comment"};
} // namespace

RunDetailsPanel::RunDetailsPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picDettagliProva"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setAccessibleName(tr("Dettagli della prova"));
    auto *form = new QFormLayout(this);
    form->setContentsMargins(6, 4, 6, 4);
    form->setVerticalSpacing(2);
    m_equipment = new QLabel(this);
    m_equipment->setObjectName(QStringLiteral("lblDettagliApparecchiatura"));
    form->addRow(m_equipment);
    // Each edit's accessible name is its label minus the last character, the colon: "Lotto:" gives
    // "Lotto".
    auto edit = [&](const QString &name, const QString &label, int maxLength) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
        e->setAccessibleName(label.chopped(1));
        form->addRow(label, e);
        return e;
    };
    m_wafer = edit(QStringLiteral("txtWafer"), tr("Wafer (n. serie):"), 60);
    m_station = edit(QStringLiteral("txtStazione"), tr("Camera / stazione:"), 60);
    m_lot = edit(QStringLiteral("txtLotto"), tr("Lotto:"), 60);
    // The comment allows 200 characters; the other three fields allow 60.
    m_comment = edit(QStringLiteral("txtCommento"), tr("Commento:"), 200);
}

void RunDetailsPanel::load(const ProgramFolder &folder)
{
    const auto ini = openProgramIni(folder);
    // Each edit takes the value stored under kKeys at the same index, read as text.
    QLineEdit *const edits[] = {m_wafer, m_station, m_lot, m_comment};
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(ini->value(QLatin1String(kKeys[i])).toString());
}

void RunDetailsPanel::save(const ProgramFolder &folder) const
{
    const auto ini = openProgramIni(folder);
    // Writes the cleaned text from details(), not the raw edits, so the ini keeps what the archive
    // would get.
    const archive::RunDetails d = details();
    const QString values[] = {d.wafer, d.station, d.lot, d.comment};
    for (int i = 0; i < 4; ++i)
        ini->setValue(QLatin1String(kKeys[i]), values[i]);
}

void RunDetailsPanel::showSettings(const QString &equipment, const QString &operatorName)
{
    m_equipment->setText(tr("Apparecchiatura: %1 · Operatore: %2").arg(equipment, operatorName));
    // The accessible name repeats the whole shown line, so it changes each time the settings are
    // shown.
    m_equipment->setAccessibleName(m_equipment->text());
}

archive::RunDetails RunDetailsPanel::details() const
{
    // One line each: a pasted line break would not survive a list or a header.
    auto clean = [](const QLineEdit *e) { return e->text().simplified(); };
    // simplified() trims both ends and turns every inner whitespace run, line breaks included,
    // into one space: " A\nB " gives "A B".
    return {clean(m_wafer), clean(m_station), clean(m_lot), clean(m_comment)};
}

} // namespace calorvue
