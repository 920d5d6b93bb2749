#pragma once
#include "analysis/AnalysisOptions.h"
#include "replay/RecordingSource.h"
#include "replay/ReferenceCompare.h"
#include "replay/ReplayController.h"
#include "trend/TrendSeries.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace calorvue {

class ComparePanel;
class ReplayBar;

// One recording opened for replay, with what the window shows of it: the
// replay's bar and, after CONFRONTA, a reference compared in the comparison
// panel and handed out (referenceShown) to be drawn dashed on ANDAMENTO. The
// views register as sinks with what they need (ReplayController::addSink,
// through app/ReadingTabs) after each opened(): a new file gets a new
// controller. Opening a file never writes to it.
class ReplaySession : public QObject
{
    Q_OBJECT
public:
    explicit ReplaySession(const Clock &clock, QObject *parent = nullptr);
    ~ReplaySession() override;

    // Reads the recording and shows its first row. False, with *why, when it
    // is not a recording (the session is then left as it was). A recording
    // with damaged lines opens with the rows that could be read;
    // source().problemText() says which line and why, for the error box.
    bool open(const QString &path, QString *why);
    bool isOpen() const { return m_controller != nullptr; }
    const RecordingSource &source() const { return *m_source; }
    ReplayController *controller() const { return m_controller.get(); }

    // The options the figures and the comparison use (the recipe, a window).
    // With a reference open, the comparison (its alignment above all) is made
    // again by them, from the rows already read.
    void setAnalysisOptions(const analysis::AnalysisOptions &options);
    const analysis::AnalysisOptions &analysisOptions() const { return m_options; }

    void setBar(ReplayBar *bar);
    void setComparePanel(ComparePanel *panel);

    // CONFRONTA: reads the reference and compares the whole recording with
    // it. False, with *why, when it is not a recording (nothing changes then).
    bool compareWith(const QString &path, QString *why);
    bool hasReference() const { return m_reference != nullptr; }
    // The reference's file; empty without one.
    QString referencePath() const { return m_reference ? m_reference->path() : QString(); }
    const RecordingComparison &comparison() const { return m_comparison; }
    void clearReference();

signals:
    void opened();
    // The reference to draw beside the recording: its pass at t drawn at
    // t + offsetMs; note says what it is and how it is aligned.
    void referenceShown(const TrendSeries &reference, qint64 offsetMs, const QString &note);
    // No reference any more (another recording, or cleared).
    void referenceCleared();

private:
    void attach();
    void showReference();

    const Clock &m_clock;
    analysis::AnalysisOptions m_options;
    std::unique_ptr<RecordingSource> m_source;
    std::unique_ptr<ReplayController> m_controller;
    std::unique_ptr<RecordingSource> m_reference;
    RecordingComparison m_comparison;
    QPointer<ReplayBar> m_bar;
    QPointer<ComparePanel> m_compare;
};

} // namespace calorvue
