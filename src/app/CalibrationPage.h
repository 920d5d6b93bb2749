#pragma once
#include "analysis/AnalysisOptions.h"
#include "analysis/Calibration.h"
#include "core/ProgramFolder.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace calorvue {

namespace archive {
class ArchiveReader;
}

// CALIBRAZIONE: the offsets a recording of an isothermal soak gives. The
// reference temperature, the window (the stable part by the recipe, ANDAMENTO's
// cursors, or the whole recording), per channel the offset in force, the
// window's mean, its span, the correction and the new offset, and the checks
// in words. The figures are calorvue-report --calibrate's: the same reading of
// the file (report::analyseRecordingFile) and the same analysis::calibrate.
// APPLICA writes dati/offset.tcr after a question, keeping the previous file.
// The offsets in force are those the archive kept with the run (found by the
// recording's SHA-256), else those of dati/offset.tcr when it was last changed
// before the recording started, else a file the operator names; each
// calibration applied is kept in the archive. The archive is asked on a
// thread of its own: the page shows the file's offsets until it answers, and
// APPLICA writes the offsets without waiting for it.
class CalibrationPage : public QDialog
{
    Q_OBJECT
public:
    struct Choices
    {
        std::optional<analysis::Recipe> recipe;     // UNIFORMITÀ's recipe, for the stable part
        std::optional<double> cursorFrom, cursorTo; // ANDAMENTO's cursors, seconds
    };
    CalibrationPage(const ProgramFolder &folder, const QString &recording, const Choices &choices,
                    QWidget *parent = nullptr);
    ~CalibrationPage() override;

    // The run's offsets asked of the archive, or a calibration being kept
    // there, not answered yet.
    bool waitingForArchive() const;
    // Hides the page and deletes it once the archive has answered, so that a
    // calibration kept late is still said (archiveFailed).
    void deleteWhenAnswered();

    // The calibration shown, when the reference and the offsets in force are known.
    const std::optional<analysis::Calibration> &calibration() const { return m_calibration; }
    // APPLICA: asks, then writes dati/offset.tcr keeping the previous file.
    bool apply();
    // Takes the offsets in force from another file (the program's own
    // offset.tcr changed after the soak, say).
    void useOffsetFile(const QString &path);

    void setConfirm(std::function<bool(const QString &)> confirm) { m_confirm = std::move(confirm); }

    // The recording's SHA-256, and whether the archive kept the offsets in
    // force with its run (those are then the ones used).
    const QString &sha256() const { return m_sha256; }
    bool usesArchivedOffsets() const { return m_runOffsets && m_offsetFile.isEmpty(); }

    QLineEdit *referenceBox() const { return m_reference; }
    QRadioButton *stableChoice() const { return m_stable; }
    QRadioButton *cursorsChoice() const { return m_cursors; }
    QRadioButton *wholeChoice() const { return m_whole; }
    QTableWidget *table() const { return m_table; }
    QLabel *checksLabel() const { return m_checks; }
    QLabel *windowLabel() const { return m_window; }
    QLabel *offsetsLabel() const { return m_offsetsNote; }
    QPushButton *applyButton() const { return m_apply; }

signals:
    // For the main window's message bar: the offsets were written but the
    // calibration could not be kept in the archive.
    void archiveFailed(const QString &note);

private:
    archive::ArchiveReader *archiveReader(bool create, QString *why);
    void lookUpRun();
    void keepInArchive(const ChannelTable<double> &written);
    void recompute();
    void showTable();
    bool confirm(const QString &question);

    const ProgramFolder &m_folder;
    QString m_recording;
    Choices m_choices;
    QString m_offsetFile; // empty: the program folder's, by the modification-time rule
    std::optional<analysis::Calibration> m_calibration;
    QString m_sha256;
    std::optional<ChannelTable<double>> m_runOffsets; // kept by the archive with the run
    QString m_archiveNote;                            // why the archive could not be asked
    std::function<bool(const QString &)> m_confirm;
    std::unique_ptr<archive::ArchiveReader> m_archive; // made when first asked
    bool m_applied = false;

    QLabel *m_file = nullptr;
    QLineEdit *m_reference = nullptr;
    QRadioButton *m_stable = nullptr;
    QRadioButton *m_cursors = nullptr;
    QRadioButton *m_whole = nullptr;
    QLabel *m_window = nullptr;
    QLabel *m_offsetsNote = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_checks = nullptr;
    QPushButton *m_apply = nullptr;
};

} // namespace calorvue
