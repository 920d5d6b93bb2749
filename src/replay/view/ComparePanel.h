#pragma once
#include "core/Records.h"
#include "replay/ReferenceCompare.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace calorvue {

class HeatMapView;

// The comparison with a reference recording: what was compared and how the
// two were aligned, how their headers differ, the table of the sixteen
// channels (window mean of the recording, of the reference, and the
// difference, recording − reference), the largest difference and its
// channel, the two windows the means come from (said plainly when they are
// not of one kind), and the map of the differences on the wafer.
class ComparePanel : public QWidget
{
    Q_OBJECT
public:
    explicit ComparePanel(QWidget *parent = nullptr);

    // The recording's configuration: where the channels sit on the map.
    void setConfiguration(const CfgInfo &cfg);
    void showComparison(const RecordingComparison &comparison, const QString &recordingName,
                        const QString &referenceName);
    void clear();

    QLabel *titleLabel() const { return m_title; }
    QLabel *alignmentLabel() const { return m_alignment; }
    QLabel *headerLabel() const { return m_header; }
    QLabel *maxLabel() const { return m_max; }
    QLabel *windowsLabel() const { return m_windows; }
    QLabel *windowsDifferLabel() const { return m_windowsDiffer; }
    QTableWidget *table() const { return m_table; }
    HeatMapView *map() const { return m_map; }

    enum Column { ColChannel, ColRecording, ColReference, ColDifference, ColumnCount };

private:
    void setText(QLabel *label, const QString &text);

    QLabel *m_title = nullptr;
    QLabel *m_alignment = nullptr;
    QLabel *m_header = nullptr;
    QLabel *m_max = nullptr;
    QLabel *m_windows = nullptr;
    QLabel *m_windowsDiffer = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_mapCaption = nullptr;
    HeatMapView *m_map = nullptr;
};

// Texts of the panel, also for whoever shows the comparison elsewhere.
QString alignmentText(const ReferenceAlignment &alignment, bool withRecipe);
QString maxDifferenceText(const analysis::ReferenceComparison &diff);
// Both windows the channel means come from.
QString comparedWindowsText(const analysis::WindowInfo &recording, const analysis::WindowInfo &reference);

} // namespace calorvue
