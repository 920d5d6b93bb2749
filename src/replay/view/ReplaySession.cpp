/*
 * Holds one opened recording with its replay controller and an optional reference recording, and
 * hands them to the replay bar and the comparison panel. open() reads the new file fully before
 * changing anything. It then has the bar drop the old controller, clears the reference, and
 * destroys the controller before replacing the source that the controller was built on. The
 * comparison is recomputed from both sources whenever a reference or the options change.
 */
#include "replay/view/ReplaySession.h"

#include "replay/view/ComparePanel.h"
#include "replay/view/RecordingTrend.h"
#include "replay/view/ReplayBar.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace calorvue {

ReplaySession::ReplaySession(const Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_source(std::make_unique<RecordingSource>())
{
}

ReplaySession::~ReplaySession()
{
    // The bar is detached first so it does not keep driving a controller this session is about to
    // destroy.
    if (m_bar)
        m_bar->setController(nullptr);
}

bool ReplaySession::open(const QString &path, QString *why)
{
    auto source = std::make_unique<RecordingSource>();
    // On failure nothing below runs, so the old recording, controller and reference all stay as
    // they were.
    if (!source->open(path, why))
        return false;
    if (m_bar)
        m_bar->setController(nullptr);
    clearReference();
    // The controller is reset before m_source is replaced, because it refers to the source it was
    // made with.
    m_controller.reset();
    m_source = std::move(source);
    m_controller = std::make_unique<ReplayController>(*m_source, m_clock);
    attach();
    // Row 0 is shown before opened() lets the views register as sinks.
    m_controller->seek(0);
    emit opened();
    return true;
}

void ReplaySession::attach()
{
    if (!m_controller)
        return;
    if (m_bar)
        m_bar->setController(m_controller.get());
}

void ReplaySession::setBar(ReplayBar *bar)
{
    m_bar = bar;
    if (m_bar && m_controller)
        m_bar->setController(m_controller.get());
}

void ReplaySession::setComparePanel(ComparePanel *panel)
{
    m_compare = panel;
    showReference();
}

bool ReplaySession::compareWith(const QString &path, QString *why)
{
    if (!m_controller) {
        *why = QCoreApplication::translate("ReplaySession", "Nessuna registrazione aperta");
        return false;
    }
    auto reference = std::make_unique<RecordingSource>();
    if (!reference->open(path, why))
        return false;
    m_reference = std::move(reference);
    m_comparison = compareRecordings(*m_source, *m_reference, m_options);
    showReference();
    return true;
}

void ReplaySession::setAnalysisOptions(const analysis::AnalysisOptions &options)
{
    m_options = options;
    // Without a reference only the options are stored; the next compareWith() uses them.
    if (!m_reference)
        return;
    m_comparison = compareRecordings(*m_source, *m_reference, m_options);
    showReference();
}

void ReplaySession::clearReference()
{
    m_reference.reset();
    m_comparison = RecordingComparison();
    emit referenceCleared();
    if (m_compare)
        m_compare->clear();
}

void ReplaySession::showReference()
{
    if (!m_reference)
        return;
    const QString recName = QFileInfo(m_source->path()).fileName();
    const QString refName = QFileInfo(m_reference->path()).fileName();
    const QString how = alignmentText(m_comparison.alignment, m_options.recipe.has_value());
    emit referenceShown(
        trendSeriesOf(*m_reference), m_comparison.alignment.offsetMs(),
        QCoreApplication::translate("ReplaySession", "Riferimento tratteggiato: %1. %2").arg(refName, how));
    if (m_compare)
        m_compare->showComparison(m_comparison, recName, refName);
}

} // namespace calorvue
