#pragma once
#include <QWidget>

namespace calorvue {

// A short piece of a channel's line as the chart draws it (its colour, solid
// or dash-dot) on the chart's own dark plot, so that the line is told by its
// sample beside the channel's box, pale colours included.
class TrendLineSample : public QWidget
{
    Q_OBJECT
public:
    explicit TrendLineSample(int channel, QWidget *parent = nullptr);

    void setLook(const QColor &color, bool dashDot);
    QColor color() const { return m_color; }
    bool isDashDot() const { return m_dashDot; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    int m_channel;
    QColor m_color;
    bool m_dashDot = false;
};

} // namespace calorvue
