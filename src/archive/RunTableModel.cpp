/*
 * Presents the archive's runs as a table model filled page by page: fetchMore asks the
 * ArchiveReader for the page after the last row held, and the answer appends rows on the model's
 * thread. setReader and setFilter both go through reload, which clears the rows and bumps
 * m_generation so that answers to earlier requests are dropped on arrival. refreshRun reads one
 * run again and replaces, or through removeRun deletes, its row in place. The free functions
 * format the start time, figures and verdict as the table shows them.
 */
#include "archive/RunTableModel.h"

#include "core/CfgName.h"
#include "core/Language.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace calorvue::archive {

namespace {
const QString kNone = QStringLiteral("\u2014");
} // namespace

// A start that does not parse as ISO is shown as stored rather than left blank.
QString shownStart(const QString &isoStart)
{
    const QDateTime t = QDateTime::fromString(isoStart, Qt::ISODate);
    //: The date and time format of a run's start (QDateTime::toString); its first 10 characters are the day.
    return t.isValid() ? t.toString(QCoreApplication::translate("RunTableModel", "dd/MM/yyyy hh:mm"))
                       : isoStart;
}

QString shownFigure(const std::optional<double> &v)
{
    if (!v)
        return kNone;
    // The readers' locale with grouping off and two decimals: 1234.5 shows as 1234,50 under a
    // locale with a decimal comma, never with a thousands separator.
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    return readers.toString(*v, 'f', 2);
}

QString shownVerdict(const std::optional<bool> &pass)
{
    if (!pass)
        return kNone;
    return *pass ? QCoreApplication::translate("RunTableModel", "CONFORME")
                 : QCoreApplication::translate("RunTableModel", "NON CONFORME");
}

RunTableModel::RunTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void RunTableModel::setReader(ArchiveReader *reader)
{
    m_reader = reader;
    reload();
}

void RunTableModel::setFilter(const RunFilter &filter)
{
    m_filter = filter;
    reload();
}

void RunTableModel::reload()
{
    beginResetModel();
    ++m_generation;
    m_rows.clear();
    // With no reader the table is at its end at once, so canFetchMore stays false and the view
    // asks for nothing.
    m_atEnd = m_reader == nullptr;
    // Any page still being read belongs to the old generation and will be dropped, so the flag is
    // cleared here to let the first page of the new one be asked for.
    m_fetching = false;
    endResetModel();
}

// Only the file's presence at the path is checked here, not its bytes.
bool RunTableModel::fileStillThere(const RunSummary &run)
{
    return QFileInfo(run.path).isFile();
}

const RunSummary *RunTableModel::run(int row) const
{
    // nullptr for any row not held, including rows on pages not fetched yet.
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)].run : nullptr;
}

int RunTableModel::rowOf(const QString &sha256) const
{
    // A linear search over fetched rows only: a run on a page not read yet gives -1.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].run.sha256 == sha256)
            return int(i);
    return -1;
}

void RunTableModel::refreshRun(const QString &sha256)
{
    // Only runs already shown are read again; the QPointer reads as null once the reader is
    // destroyed, so no request goes to it.
    if (rowOf(sha256) < 0 || !m_reader)
        return;
    // m_refreshing keeps fetching() true until every answer arrives; the answer decrements it
    // before the generation check, so a dropped answer still settles the count.
    ++m_refreshing;
    const quint64 generation = m_generation;
    m_reader->read(
        this,
        [sha256](Archive &archive, QString *why) -> std::optional<std::optional<Row>> {
            std::optional<RunSummary> fresh = findRun(archive, sha256, why);
            if (!fresh && !why->isEmpty())
                return std::nullopt;
            if (!fresh)
                return std::optional<Row>();
            const bool there = fileStillThere(*fresh);
            return std::optional<Row>(Row{std::move(*fresh), there});
        },
        [this, sha256, generation](std::optional<std::optional<Row>> fresh, const QString &why) {
            --m_refreshing;
            if (generation != m_generation)
                return;
            if (!fresh) {
                emit failed(why);
                return;
            }
            if (!*fresh) {
                removeRun(sha256);
                return;
            }
            // The row is looked up again because rows may have been added or removed while the
            // read was pending.
            const int row = rowOf(sha256);
            if (row < 0)
                return;
            m_rows[std::size_t(row)] = std::move(**fresh);
            // The whole row, first to last column, is reported changed, since any shown field may
            // differ.
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        });
}

void RunTableModel::removeRun(const QString &sha256)
{
    const int row = rowOf(sha256);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

int RunTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RunTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool RunTableModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_atEnd && !m_fetching;
}

void RunTableModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_atEnd || m_fetching || !m_reader)
        return;
    RunPageQuery page;
    page.limit = m_pageSize;
    page.newestFirst = true; // the latest qualification is the one looked for
    // Keyset paging: the next page starts after the last held row's start, file and sha256, the
    // same order the pages are read in.
    if (!m_rows.empty())
        page.after =
            RunPageQuery::Key{m_rows.back().run.start, m_rows.back().run.file, m_rows.back().run.sha256};
    // The flag keeps canFetchMore false until the answer comes, so a scrolling view asks for one
    // page at a time.
    m_fetching = true;
    const quint64 generation = m_generation;
    // Whether each file is still where it was is asked on the reader's thread
    // too: a folder on a slow share must not hold the table up.
    m_reader->read(
        this,
        [filter = m_filter, page](Archive &archive, QString *why) -> std::optional<std::vector<Row>> {
            const std::optional<std::vector<RunSummary>> runs = listRunsPage(archive, filter, page, why);
            if (!runs)
                return std::nullopt;
            std::vector<Row> rows;
            rows.reserve(runs->size());
            for (const RunSummary &r : *runs)
                rows.push_back({r, fileStillThere(r)});
            return rows;
        },
        [this, generation](std::optional<std::vector<Row>> rows, const QString &why) {
            if (generation != m_generation)
                return; // asked for a filter no longer shown
            m_fetching = false;
            if (!rows) {
                // After a failure the table stops growing until reload clears m_atEnd.
                m_atEnd = true;
                emit failed(why);
                emit pageRead();
                return;
            }
            // A short page means the archive has no more: 150 rows with a page size of 200 ends
            // fetching, while exactly 200 leads to one more request, which may come back empty.
            m_atEnd = int(rows->size()) < m_pageSize;
            if (!rows->empty()) {
                const int first = int(m_rows.size());
                beginInsertRows({}, first, first + int(rows->size()) - 1);
                for (Row &r : *rows)
                    m_rows.push_back(std::move(r));
                endInsertRows();
            }
            // pageRead is emitted after a failure as well as after a page, even an empty one.
            emit pageRead();
        });
}

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    // The long words shortened on the header, whole in its tooltip and for a
    // screen reader, so that the table fits a small screen.
    static const char *const kTitles[ColumnCount] = {QT_TRANSLATE_NOOP("RunTableModel", "Data e ora"),
                                                     QT_TRANSLATE_NOOP("RunTableModel", "Apparecchiatura"),
                                                     QT_TRANSLATE_NOOP("RunTableModel", "Configurazione"),
                                                     QT_TRANSLATE_NOOP("RunTableModel", "Operatore"),
                                                     QT_TRANSLATE_NOOP("RunTableModel", "Righe"),
                                                     QT_TRANSLATE_NOOP("RunTableModel", "Esito"),
                                                     QT_TRANSLATE_NOOP("RunTableModel", "3σ max"),
                                                     QT_TRANSLATE_NOOP("RunTableModel", "Escursione max"),
                                                     QT_TRANSLATE_NOOP("RunTableModel", "Registrazione")};
    static const char *const kShort[ColumnCount] = {
        QT_TRANSLATE_NOOP("RunTableModel", "Data e ora"),   QT_TRANSLATE_NOOP("RunTableModel", "Apparecch."),
        QT_TRANSLATE_NOOP("RunTableModel", "Config."),      QT_TRANSLATE_NOOP("RunTableModel", "Operatore"),
        QT_TRANSLATE_NOOP("RunTableModel", "Righe"),        QT_TRANSLATE_NOOP("RunTableModel", "Esito"),
        QT_TRANSLATE_NOOP("RunTableModel", "3σ max"),       QT_TRANSLATE_NOOP("RunTableModel", "Escurs. max"),
        QT_TRANSLATE_NOOP("RunTableModel", "Registrazione")};
    switch (role) {
    case Qt::DisplayRole:
        // The arrays hold the untranslated source text, marked by QT_TRANSLATE_NOOP for extraction
        // and translated here at each call, so a language switch shows at the next repaint.
        return QCoreApplication::translate("RunTableModel", kShort[section]);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return QCoreApplication::translate("RunTableModel", kTitles[section]);
    default:
        return {};
    }
}

QVariant RunTableModel::data(const QModelIndex &index, int role) const
{
    // Columns past the known ones fall to the default branch and get an empty QVariant.
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    const RunSummary &r = row.run;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColStart:
            return shownStart(r.start);
        case ColEquipment:
            return r.equipment;
        case ColConfiguration:
            return shownCfgName(r.configuration);
        case ColOperator:
            return r.operatorName;
        case ColRows:
            return QString::number(r.rows);
        case ColVerdict:
            // An excluded run keeps its verdict, with the exclusion marked next to it.
            return r.excluded ? QCoreApplication::translate("RunTableModel", "%1 (esclusa)")
                                    .arg(shownVerdict(r.verdictPass))
                              : shownVerdict(r.verdictPass);
        case ColThreeSigma:
            return shownFigure(r.threeSigmaMax);
        case ColRange:
            return shownFigure(r.rangeMax);
        case ColFile:
            return row.fileThere
                       ? r.file
                       : QCoreApplication::translate("RunTableModel", "%1 (solo in archivio)").arg(r.file);
        default:
            return {};
        }
    case Qt::ToolTipRole: {
        // The tooltip lists the path, then the notes that apply, then only those details that are
        // not empty, one per line.
        QStringList lines{r.path};
        if (!row.fileThere)
            lines << QCoreApplication::translate("RunTableModel",
                                                 "Il file non è più in questa posizione: si apre la copia "
                                                 "dell'archivio");
        if (r.excluded)
            lines << QCoreApplication::translate("RunTableModel", "Esclusa dalle carte di controllo: %1")
                         .arg(*r.excluded);
        const RunDetails &d = r.details;
        for (const auto &[label, value] :
             {std::pair{QCoreApplication::translate("RunTableModel", "Wafer"), d.wafer},
              std::pair{QCoreApplication::translate("RunTableModel", "Stazione"), d.station},
              std::pair{QCoreApplication::translate("RunTableModel", "Lotto"), d.lot},
              std::pair{QCoreApplication::translate("RunTableModel", "Commento"), d.comment}})
            if (!value.isEmpty())
                lines << label + QStringLiteral(": ") + value;
        return lines.join(QLatin1Char('\n'));
    }
    case Qt::ForegroundRole:
        // Grey for an excluded run or a missing file takes precedence, so the pass and fail
        // colours show only on included runs whose file is in place.
        if (r.excluded || !row.fileThere)
            return QColor(Qt::darkGray);
        if (index.column() == ColVerdict && r.verdictPass)
            return *r.verdictPass ? QColor(0, 128, 48) : QColor(200, 24, 24);
        return {};
    case Qt::TextAlignmentRole:
        // The numeric columns are right-aligned, so their digits line up.
        if (index.column() == ColRows || index.column() == ColThreeSigma || index.column() == ColRange)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

} // namespace calorvue::archive
