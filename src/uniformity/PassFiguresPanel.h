#pragma once
#include "analysis/RowFigures.h"

#include <QWidget>

class QLabel;

namespace calorvue {

// The figures of the latest pass in large type: media, min and max with their
// channel, escursione, σ, 3σ and ±%, and a line that says when the pass was
// taken and how many thermocouples it had valid. Every number is a QLabel
// showing exactly what a screen reader reads.
class PassFiguresPanel : public QWidget
{
    Q_OBJECT
public:
    enum Figure { Mean, Min, Max, Range, Sigma, ThreeSigma, Nonuniformity, FigureCount };

    explicit PassFiguresPanel(QWidget *parent = nullptr);

    // t: the pass's time in seconds since the session started.
    void showPass(double t, const analysis::RowFigures &figures);
    void setPeriod(qint64 periodMs);
    void clear(); // no pass yet

    QLabel *valueLabel(Figure figure) const { return m_values[figure]; }
    // The channel beside min and max ("TC 07"); null for the other figures.
    QLabel *channelLabel(Figure figure) const { return m_channels[figure]; }
    QLabel *captionLabel(Figure figure) const { return m_captions[figure]; }
    QLabel *passLabel() const { return m_pass; }

private:
    void addFigure(Figure figure, const QString &caption, const QString &accessible);
    void setChannel(Figure figure, int channel);

    QLabel *m_pass = nullptr;
    QLabel *m_values[FigureCount] = {};
    QLabel *m_channels[FigureCount] = {};
    QLabel *m_captions[FigureCount] = {};
    qint64 m_periodMs = 0;
};

} // namespace calorvue
