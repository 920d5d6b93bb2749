#pragma once
#include <QWidget>

class QToolButton;

namespace calorvue {

// An up-down control: two arrow buttons holding a value in a range, steps of 1.
// The arrows stop at the ends of the range (no wrap-around), so a held arrow
// never jumps from the longest period to the shortest.
class UpDownArrows : public QWidget
{
    Q_OBJECT
public:
    explicit UpDownArrows(int minimum, int maximum, QWidget *parent = nullptr);

    int value() const { return m_value; }
    // Out-of-range values are clamped; valueChanged is raised only on a change.
    void setValue(int value);
    void stepUp() { setValue(m_value + 1); }
    void stepDown() { setValue(m_value - 1); }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void valueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateButtons();
    int m_min;
    int m_max;
    int m_value;
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace calorvue
