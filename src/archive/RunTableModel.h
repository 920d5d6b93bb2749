#pragma once
#include "archive/ArchiveReader.h"
#include "archive/ArchiveRuns.h"

#include <QAbstractTableModel>
#include <vector>

namespace calorvue::archive {

// The archive's runs as a table that fetches as it scrolls: a page of runs
// (newest first) whenever the view reaches the end of what it holds, so that
// ten thousand runs open and filter as fast as twenty. The pages are read by
// an ArchiveReader on its own thread: fetchMore() asks and returns at once,
// and the rows come in when the page is read (fetching() meanwhile).
// Widget-free.
class RunTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        ColStart,
        ColEquipment,
        ColConfiguration,
        ColOperator,
        ColRows,
        ColVerdict,
        ColThreeSigma,
        ColRange,
        ColFile,
        ColumnCount
    };

    explicit RunTableModel(QObject *parent = nullptr);

    // The reader of the archive to show (none: an empty table); the model
    // does not own it.
    void setReader(ArchiveReader *reader);
    void setFilter(const RunFilter &filter);
    const RunFilter &filter() const { return m_filter; }
    void setPageSize(int rows) { m_pageSize = std::max(1, rows); }
    // Reads the table again from the first page.
    void reload();
    // A page or a run asked for and not read yet.
    bool fetching() const { return m_fetching || m_refreshing > 0; }

    const RunSummary *run(int row) const;
    int rowOf(const QString &sha256) const;
    // A run's entry changed in the archive (excluded, its details): read again.
    void refreshRun(const QString &sha256);
    // A run's entry is gone from the archive.
    void removeRun(const QString &sha256);
    // Whether the recording is still where it was imported from (the table
    // says "solo in archivio" when not).
    static bool fileStillThere(const RunSummary &run);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // The archive failed while reading (the table stops growing).
    void failed(const QString &why);
    // A page asked for has come in (rows may have been added).
    void pageRead();

private:
    struct Row
    {
        RunSummary run;
        bool fileThere = true;
    };
    QPointer<ArchiveReader> m_reader;
    RunFilter m_filter;
    int m_pageSize = 200;
    std::vector<Row> m_rows;
    bool m_atEnd = true;
    bool m_fetching = false;
    int m_refreshing = 0;
    quint64 m_generation = 0; // a page read for an older filter is dropped
};

// "2026-12-12T10:15:00" as the table shows it: "12/12/2026 10:15".
QString shownStart(const QString &isoStart);
// A figure with a decimal comma, or "—" when there is none.
QString shownFigure(const std::optional<double> &v);
QString shownVerdict(const std::optional<bool> &pass);

} // namespace calorvue::archive
