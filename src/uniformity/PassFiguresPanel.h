#pragma once
#include "analysis/RowFigures.h"

#include <QWidget>

class QLabel;

namespace calorvue {

// The figures of the latest pass, read from a distance: media, escursione,
// min and max with their channel in large type, σ, 3σ and ±% under them, and
// a line that says when the pass was taken and how many thermocouples it had
// valid. Every number is read by a screen reader too: a value's accessible
// name says what it is and the number with its unit.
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

    // How high the key figures' digits stand, in pixels: read from a metre away.
    static constexpr int kKeyFigureGlyphPixels = 28;
    static constexpr int kSpreadFigurePixels = 16;
    static constexpr int kChannelPixels = 15;
    static constexpr int kCaptionPixels = 13;

protected:
    void changeEvent(QEvent *event) override;

private:
    void addFigure(Figure figure, const QString &caption);
    void setChannel(Figure figure, int channel);
    void setValue(Figure figure, const QString &text);
    void setPassLine(const QString &line);

    QLabel *m_pass = nullptr;
    QLabel *m_values[FigureCount] = {};
    QLabel *m_channels[FigureCount] = {};
    QLabel *m_captions[FigureCount] = {};
    QString m_spoken[FigureCount];
    QString m_units[FigureCount];
    qint64 m_periodMs = 0;
};

} // namespace calorvue
