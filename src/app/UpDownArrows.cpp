/*
 * Holds an integer clamped to a range and shows it as two stacked, auto-repeating arrow buttons.
 * Each click steps by one through setValue, which clamps, emits valueChanged only on a real
 * change, and disables whichever arrow has reached its end.
 */
#include "app/UpDownArrows.h"

#include <QToolButton>

namespace calorvue {

UpDownArrows::UpDownArrows(int minimum, int maximum, QWidget *parent)
    : QWidget(parent), m_min(minimum), m_max(qMax(minimum, maximum)), m_value(minimum),
      m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAccessibleName(tr("Aumenta"));
    m_down->setAccessibleName(tr("Diminuisci"));
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::stepDown);
    updateButtons();
}

void UpDownArrows::setValue(int value)
{
    value = qBound(m_min, value, m_max);
    if (value == m_value)
        return;
    m_value = value;
    updateButtons();
    emit valueChanged(m_value);
}

void UpDownArrows::updateButtons()
{
    m_up->setEnabled(m_value < m_max);
    m_down->setEnabled(m_value > m_min);
}

void UpDownArrows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // With an odd height the down arrow gets the extra pixel; a height of 21 gives up 10 and down
    // 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

} // namespace calorvue
