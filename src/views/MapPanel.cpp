#include "views/MapPanel.h"

#include "ui/Twips.h"
#include "views/ViewFonts.h"
#include "views/WaferPicture.h"

#include <QLabel>
#include <QPainter>

namespace calorvue {

namespace {
// Left and top of each map position 1..40, in twips of the panel.
constexpr int kPlace[MapPanel::kPlaces][2] = {
    {4065, 240},  {3180, 600},  {4980, 600},  {2400, 960},  {4065, 960},  {5700, 960},  {2400, 1320},
    {4080, 1320}, {5700, 1320}, {2280, 1680}, {4080, 1680}, {5940, 1680}, {1740, 2100}, {3300, 2040},
    {4860, 2040}, {6420, 2100}, {1800, 2520}, {3300, 2400}, {4860, 2400}, {6420, 2520}, {4020, 2775},
    {1800, 3000}, {3300, 3180}, {4860, 3180}, {6420, 3000}, {1740, 3480}, {3300, 3540}, {4860, 3540},
    {6420, 3480}, {2280, 3900}, {4080, 3900}, {5940, 3900}, {2400, 4260}, {4080, 4260}, {5700, 4260},
    {2400, 4620}, {4080, 4620}, {5700, 4620}, {3180, 4980}, {4980, 4980},
};
} // namespace

MapPanel::MapPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPanelMappa"));
    resize(twips(9540), twips(5820));
    m_picture = new WaferPicture(this);
    m_picture->setGeometry(twipsRect(1890, 60, 5805, 5760));

    QPalette pal;
    pal.setColor(QPalette::WindowText, Qt::white);
    for (int i = 0; i < kPlaces; ++i) {
        auto *label = new QLabel(QStringLiteral("00:+0000.0"), this);
        label->setObjectName(QStringLiteral("lblTCMappa(%1)").arg(i));
        label->setFont(tahoma(12, true));
        label->setPalette(pal);
        label->move(twips(kPlace[i][0]), twips(kPlace[i][1]));
        label->adjustSize();
        label->hide();
        m_labels[i] = label;
    }
}

void MapPanel::showAt(int pos, const QString &caption)
{
    if (pos < 1 || pos > kPlaces)
        return;
    QLabel *label = m_labels[pos - 1];
    if (label->text() != caption) {
        label->setText(caption);
        label->adjustSize();
    }
    if (label->isHidden())
        label->show();
}

void MapPanel::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

} // namespace calorvue
