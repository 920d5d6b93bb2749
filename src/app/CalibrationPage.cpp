/*
 * Builds the CALIBRAZIONE dialog and recomputes its table and checks whenever the reference, the
 * window choice or the offsets source changes. recompute reads the recording through
 * report::analyseRecordingFile, picks the offsets in force (archived with the run, else
 * dati/offset.tcr by the recording's start time, else a file chosen with ALTRO FILE...) and hands
 * them to analysis::calibrate; showTable and the checks label display the result. The constructor
 * hashes the recording in lookUpRun before the first recompute; the archive answers later on its
 * reader's thread and triggers another recompute unless offsets were already applied. apply writes
 * the file, then keepInArchive records the calibration.
 */
#include "app/CalibrationPage.h"

#include "analysis/WindowText.h"
#include "app/PanelParts.h"
#include "archive/ArchiveLocation.h"
#include "archive/ArchiveReader.h"
#include "archive/RunOffsets.h"
#include "core/AppVersion.h"
#include "core/Language.h"
#include "files/OffsetFileWriter.h"
#include "files/OffsetsInForce.h"
#include "report/ReportData.h"
#include "ui/WindowHelpers.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>

namespace calorvue {

namespace {

// The same Tahoma font as the original page for every label built here.
const QString kTahoma = QStringLiteral("Tahoma");
// The band round the reference that makes the stable part without a recipe.
constexpr double kStableBand = 1.0;

// A figure as people read it in the program's language (decimal comma in
// Italian), without thousands separators: the offsets file keeps its own format.
QString figure(double v, int decimals)
{
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    // With the group separator omitted, figure(1234.5, 2) gives "1234,50" in Italian and "1234.50"
    // in English.
    return readers.toString(v, 'f', decimals);
}

QString optText(const analysis::OptDouble &v, int decimals, bool sign = false)
{
    // A missing value shows as an em dash.
    if (!v)
        return QStringLiteral("\u2014");
    // Only positive values get a plus sign: 0.25 with sign and 3 decimals gives "+0,250" in
    // Italian, while zero stays "0,000".
    return (sign && *v > 0 ? QStringLiteral("+") : QString()) + figure(*v, decimals);
}

// The reference temperature as typed ("150", "150,5"): a number within the
// thermocouples' reach, or none.
std::optional<double> referenceOf(QString text)
{
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = text.toDouble(&ok);
    // NaN and infinity fail isfinite, and anything outside -270..1372 °C is refused, so a bad
    // entry leaves no reference rather than a wrong one.
    if (!ok || !std::isfinite(v) || v < -270 || v > 1372)
        return std::nullopt;
    return v;
}

} // namespace

CalibrationPage::CalibrationPage(const ProgramFolder &folder, const QString &recording,
                                 const Choices &choices, QWidget *parent)
    : QDialog(parent), m_folder(folder), m_recording(recording), m_choices(choices)
{
    setObjectName(QStringLiteral("frmCalibrazione"));
    setWindowTitle(AppTitle() + tr(" - CALIBRAZIONE"));
    setFixedSize(780, 560);
    addPageHeader(this, QStringLiteral("fra3DCalibrazione"), tr("CALIBRAZIONE"), 11700, 0xE7BCA0);

    m_file = new QLabel(this);
    m_file->setGeometry(8, 44, 764, 20);
    m_file->setFont(uiFont(kTahoma, 9.75, true));
    m_file->setTextFormat(Qt::PlainText);
    m_file->setText(tr("Stasi registrata: ") + QFileInfo(recording).fileName());

    auto *refLabel = new QLabel(tr("Temperatura di riferimento (°C):"), this);
    refLabel->setGeometry(8, 70, 230, 24);
    refLabel->setFont(uiFont(kTahoma, 9.75, true));
    m_reference = new QLineEdit(this);
    m_reference->setObjectName(QStringLiteral("txtRiferimento"));
    m_reference->setGeometry(240, 70, 90, 24);
    m_reference->setAccessibleName(tr("Temperatura di riferimento in gradi"));
    refLabel->setBuddy(m_reference);

    auto *group = new QButtonGroup(this);
    m_stable = new QRadioButton(tr("Parte stabile (ricetta)"), this);
    m_stable->setGeometry(8, 100, 190, 22);
    m_cursors = new QRadioButton(tr("Cursori di ANDAMENTO"), this);
    m_cursors->setGeometry(200, 100, 180, 22);
    m_whole = new QRadioButton(tr("Tutta la registrazione"), this);
    m_whole->setGeometry(384, 100, 180, 22);
    for (QRadioButton *b : {m_stable, m_cursors, m_whole})
        group->addButton(b);
    // Without a recipe in UNIFORMITÀ the stable part is where every channel
    // stays within 1 °C of the reference, by the same rule.
    m_stable->setToolTip(choices.recipe ? tr("La ricetta di UNIFORMITÀ") : tr("Riferimento ±1 °C"));
    m_stable->setAccessibleDescription(m_stable->toolTip());
    // Both cursors are needed; recompute dereferences them only while this button is checked, and
    // it can be checked only when enabled.
    m_cursors->setEnabled(choices.cursorFrom && choices.cursorTo);
    m_cursors->setToolTip(m_cursors->isEnabled() ? QString() : tr("Mettere i cursori A e B su ANDAMENTO"));
    (m_cursors->isEnabled() ? m_cursors : m_stable)->setChecked(true);

    m_window = new QLabel(this);
    m_window->setGeometry(8, 124, 764, 20);
    m_window->setTextFormat(Qt::PlainText);
    m_offsetsNote = new QLabel(this);
    m_offsetsNote->setGeometry(8, 146, 640, 34);
    m_offsetsNote->setWordWrap(true);
    m_offsetsNote->setTextFormat(Qt::PlainText);
    auto *other = new QPushButton(tr("ALTRO FILE..."), this);
    other->setObjectName(QStringLiteral("cmdAltroFileOffset"));
    other->setGeometry(652, 150, 120, 26);
    other->setAutoDefault(false);
    other->setAccessibleDescription(tr("Sceglie il file degli offset in vigore durante la stasi"));
    connect(other, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Offset in vigore durante la stasi"), m_folder.dati());
        if (!path.isEmpty())
            useOffsetFile(path);
    });

    m_table = new QTableWidget(kChannelCount, 6, this);
    m_table->setObjectName(QStringLiteral("grdCalibrazione"));
    m_table->setGeometry(8, 184, 520, 316);
    m_table->setHorizontalHeaderLabels({QStringLiteral("TC"), tr("Offset in vigore"), tr("Media"),
                                        tr("Escursione"), tr("Correzione"), tr("Nuovo offset")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // "0,50 (invariato)" and the offset in force's caption whole, not cut
    // short, in either language; the figures share the rest.
    for (int column : {0, 1, 5})
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setDefaultSectionSize(18);
    m_table->setAccessibleName(tr("Offset per canale"));

    m_checks = new QLabel(this);
    m_checks->setObjectName(QStringLiteral("lblControlli"));
    m_checks->setGeometry(536, 184, 236, 250);
    m_checks->setWordWrap(true);
    m_checks->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_checks->setTextFormat(Qt::PlainText);
    m_checks->setFont(uiFont(kTahoma, 9.75, true));

    m_apply = addFramedButton(this, QStringLiteral("cmdApplica"), tr("APPLICA"), 7200, 7680, 0xE7BCA0);
    m_apply->setAccessibleDescription(tr("Scrive i nuovi offset in dati/offset.tcr, tenendo il file "
                                         "precedente"));
    QPushButton *close =
        addFramedButton(this, QStringLiteral("cmdChiudi"), tr("CHIUDI"), 9420, 7680, 0xE7BCA0);
    connect(m_apply, &QPushButton::clicked, this, &CalibrationPage::apply);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_reference, &QLineEdit::textChanged, this, &CalibrationPage::recompute);
    connect(group, &QButtonGroup::buttonClicked, this, &CalibrationPage::recompute);
    // lookUpRun runs first so m_sha256 and m_archiveNote are set before the first recompute, which
    // meanwhile shows the file's offsets.
    lookUpRun();
    recompute();
}

CalibrationPage::~CalibrationPage() = default;

bool CalibrationPage::waitingForArchive() const
{
    // False when no reader was ever made, for example when the SQLite archive file does not exist.
    return m_archive && m_archive->pending() > 0;
}

void CalibrationPage::deleteWhenAnswered()
{
    hide();
    if (!waitingForArchive()) {
        deleteLater();
        return;
    }
    // The reader is owned by the page, so the page and its reader go together once the reader is
    // idle.
    connect(m_archive.get(), &archive::ArchiveReader::idle, this, &QObject::deleteLater);
}

archive::ArchiveReader *CalibrationPage::archiveReader(bool create, QString *why)
{
    // One reader per page, made on the first call and reused by keepInArchive.
    if (m_archive)
        return m_archive.get();
    const QString url = archive::settingsArchiveUrl(m_folder);
    const std::optional<archive::ArchiveLocation> location = archive::parseArchiveUrl(url, why);
    if (!location) {
        *why = tr("archivio ") + archive::withoutPassword(url) + QStringLiteral(": ") + *why;
        return nullptr;
    }
    // Looking a run up never makes an archive that is not there yet.
    if (!create && location->engine == archive::ArchiveLocation::Engine::Sqlite &&
        !QFileInfo::exists(location->path))
        return nullptr;
    // A calibration applied is kept even when the page is closed before the
    // archive answers.
    m_archive = std::make_unique<archive::ArchiveReader>(*location, nullptr,
                                                         archive::ArchiveReader::WhenGone::FinishJobs);
    return m_archive.get();
}

void CalibrationPage::lookUpRun()
{
    QFile file(m_recording);
    if (!file.open(QIODevice::ReadOnly))
        return; // the analysis says why
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    // The hash covers the whole file's bytes, hex-encoded; it is the key the archive looks the run
    // up by and the one keepInArchive records.
    m_sha256 = QString::fromLatin1(hash.result().toHex());
    QString why;
    archive::ArchiveReader *reader = archiveReader(false, &why);
    if (!reader) {
        m_archiveNote = why;
        return;
    }
    // The page shows the offsets of the file meanwhile; the run's, when the
    // archive kept them, once it has answered.
    reader->read(
        this, [sha256 = m_sha256](archive::Archive &a, QString *) { return archive::runOffsets(a, sha256); },
        [this](const archive::RunOffsetsRead &read, const QString &openFailure) {
            m_runOffsets = read.offsets;
            // An open failure of the archive outweighs the lookup's own reason.
            m_archiveNote = openFailure.isEmpty() ? read.why : openFailure;
            // Offsets already written stay as they were shown.
            if (!m_applied)
                recompute();
        });
}

void CalibrationPage::keepInArchive(const ChannelTable<double> &written)
{
    archive::CalibrationRecord record;
    // Millisecond ISO time, taken when the record is built rather than when the archive stores it.
    record.appliedAt = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    record.sha256 = m_sha256;
    record.file = QFileInfo(m_recording).fileName();
    record.referenceC = m_calibration->referenceC;
    record.offsetFile = m_folder.file(QStringLiteral("dati/offset.tcr"));
    record.before = m_calibration->offsetsInForce;
    record.after = written;
    // Captures this by pointer; the reader's WhenGone::FinishJobs and deleteWhenAnswered keep jobs
    // running after the page is hidden, which is why the note is also emitted.
    auto failed = [this](const QString &why) {
        const QString note = tr("Calibrazione non tenuta nell'archivio (gli offset sono scritti): ") + why;
        m_checks->setText(m_checks->text() + QLatin1Char('\n') + note);
        emit archiveFailed(note);
    };
    QString why;
    // create is true here, so a missing SQLite archive is made rather than skipped.
    archive::ArchiveReader *reader = archiveReader(true, &why);
    if (!reader) {
        failed(why);
        return;
    }
    reader->read(
        this,
        [record](archive::Archive &a, QString *why) { return archive::recordCalibration(a, record, why); },
        [failed](bool kept, const QString &why) {
            if (!kept)
                failed(why);
        });
}

void CalibrationPage::useOffsetFile(const QString &path)
{
    m_offsetFile = path;
    recompute();
}

void CalibrationPage::recompute()
{
    // Cleared first, so every path that fails below leaves no calibration and APPLICA disabled.
    m_calibration.reset();
    analysis::AnalysisOptions options;
    const std::optional<double> t = referenceOf(m_reference->text());
    if (m_stable->isChecked()) {
        options.recipe = m_choices.recipe;
        // Without a recipe, the typed reference makes one with the 1 °C band; with neither,
        // options keep their defaults.
        if (!options.recipe && t)
            options.recipe = analysis::Recipe{*t, kStableBand, 0};
    } else if (m_cursors->isChecked()) {
        // min and max let the cursors be set in either order: A at 300 s and B at 120 s give the
        // window 120..300 s.
        options.from = std::min(*m_choices.cursorFrom, *m_choices.cursorTo);
        options.to = std::max(*m_choices.cursorFrom, *m_choices.cursorTo);
    }
    report::ReportData data;
    QString why;
    QStringList problems;
    if (!report::analyseRecordingFile(m_recording, options, report::KeepRows{}, &data, &why)) {
        problems << why;
    } else {
        m_window->setText(tr("Finestra: ") + analysis::windowSpanText(data.result.window));
        const QString offsetPath =
            m_offsetFile.isEmpty() ? m_folder.file(QStringLiteral("dati/offset.tcr")) : m_offsetFile;
        OffsetsRead read;
        // Archived offsets win only while no file was chosen; choosing one with ALTRO FILE...
        // switches back to files.
        if (usesArchivedOffsets()) {
            read.offsets = m_runOffsets;
            m_offsetsNote->setText(tr("Offset in vigore durante la stasi: quelli che l'archivio "
                                      "ha tenuto con la prova"));
        } else {
            // The program's own file goes through the rule by the recording's start time; a chosen
            // file is read as it is.
            read = m_offsetFile.isEmpty()
                       ? offsetsInForceAt(offsetPath, analysis::recordingStartTime(data.header))
                       : readOffsetFileAt(offsetPath);
            m_offsetsNote->setText(read.offsets ? tr("Offset in vigore durante la stasi: ") + offsetPath
                                                : read.why + tr(": scegliere il file con ALTRO FILE..."));
        }
        // Why the archive could not say which offsets the run had, when it could not.
        m_offsetsNote->setToolTip(usesArchivedOffsets() ? QString() : m_archiveNote);
        m_offsetsNote->setAccessibleDescription(m_offsetsNote->toolTip());
        if (!read.offsets)
            problems << tr("Offset in vigore non noti");
        if (!t)
            problems << tr("Scrivere la temperatura di riferimento (da -270 a 1372 °C)");
        // The calibration needs both the offsets in force and a reference; a missing one is listed
        // as a problem instead.
        if (read.offsets && t)
            m_calibration = analysis::calibrate(data.result, *t, *read.offsets);
    }
    if (m_calibration)
        for (const analysis::CalibrationProblem &p : m_calibration->problems)
            problems << analysis::calibrationProblemText(p);
    showTable();
    // The first few in full; the table shows every channel's span anyway.
    constexpr int kShown = 5;
    // With 8 problems the label shows the first 5, then "e altri 3".
    if (problems.size() > kShown) {
        const qsizetype more = problems.size() - kShown;
        problems.resize(kShown);
        problems << tr("e altri %1 (vedere la tabella)").arg(more);
    }
    m_checks->setStyleSheet(problems.isEmpty() ? QStringLiteral("color: #006000;")
                                               : QStringLiteral("color: #A00000;"));
    m_checks->setText(problems.isEmpty()
                          ? tr("Controlli superati: stasi stabile (ogni canale entro "
                               "1 °C nella finestra), nuovi offset entro "
                               "-99,9..99,9.")
                          : tr("Non si può applicare:\n• ") + problems.join(QStringLiteral("\n\u2022 ")));
    // APPLICA follows the calibration's own canWrite, not the length of the problem list.
    m_apply->setEnabled(m_calibration && m_calibration->canWrite());
}

void CalibrationPage::showTable()
{
    // Channels are numbered from 1 in ChannelTable and the label, rows from 0; TC1 becomes "TC01".
    for (int c = 1; c <= kChannelCount; ++c) {
        const int row = c - 1;
        QStringList cells{QStringLiteral("TC%1").arg(c, 2, 10, QLatin1Char('0'))};
        if (m_calibration) {
            const analysis::Calibration &cal = *m_calibration;
            cells << figure(cal.offsetsInForce[c], 2) << optText(cal.means[c], 3) << optText(cal.spans[c], 1)
                  << optText(cal.corrections[c], 3, true)
                  << (cal.offsets[c] ? figure(*cal.offsets[c], 2)
                                     : figure(cal.offsetsInForce[c], 2) + tr(" (invariato)"));
        }
        // Without a calibration only the TC column has text; the padding still replaces every cell
        // of the previous table.
        while (cells.size() < 6)
            cells << QString();
        for (int col = 0; col < 6; ++col) {
            auto *item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(col == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, col, item);
        }
    }
}

bool CalibrationPage::confirm(const QString &question)
{
    // When a hook is set it answers instead of the message box.
    if (m_confirm)
        return m_confirm(question);
    QMessageBox box(QMessageBox::Question, AppTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so pressing Return does not write the file.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool CalibrationPage::apply()
{
    // Checked again so that a direct call obeys the same rule as the button's enabled state.
    if (!m_calibration || !m_calibration->canWrite())
        return false;
    const QString path = m_folder.file(QStringLiteral("dati/offset.tcr"));
    if (!confirm(tr("Scrivere i nuovi offset in %1? Il file attuale resta accanto, con la data "
                    "e l'ora nel nome. La prossima LEGGI TC userà i nuovi offset.")
                     .arg(path)))
        return false;
    QString backup, why;
    const ChannelTable<double> written = m_calibration->offsetsToWrite();
    // The write takes the current time and fills backup with the kept previous file's path, left
    // empty when there was none.
    if (!saveOffsetFile(path, written, QDateTime::currentDateTime(), &backup, &why)) {
        m_checks->setStyleSheet(QStringLiteral("color: #A00000;"));
        m_checks->setText(tr("Offset non scritti: ") + why);
        // A failed write is shown in red and nothing is sent to the archive.
        return false;
    }
    m_checks->setStyleSheet(QStringLiteral("color: #006000;"));
    m_checks->setText(
        tr("Nuovi offset scritti in %1.").arg(path) +
        (backup.isEmpty() ? QString() : tr(" Il file precedente è %1.").arg(QFileInfo(backup).fileName())));
    m_apply->setEnabled(false);
    // Marks the page applied so that a late archive answer does not recompute and change the
    // figures that were written.
    m_applied = true;
    // The archive is asked only after the file is written, so a failure there never undoes the new
    // offsets.
    keepInArchive(written);
    return true;
}

} // namespace calorvue
