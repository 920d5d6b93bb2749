/*
 * Builds the replay bar and keeps it in step with a ReplayController. The play button, slider,
 * event list, speed list and the space key become controller calls. The controller's signals come
 * back through showPosition, showPlaying and the speed index. The slider's value is the current
 * row; m_showing is raised while showPosition moves it, so the resulting valueChanged does not
 * seek. Without a controller the bar is disabled and shows no row. Events are kept sorted by time
 * in m_eventList, whose index matches the list's, and choosing one seeks to the row at that time.
 */
#include "replay/view/ReplayBar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <iterator>

namespace calorvue {

namespace {
// This caps how wide the open event list may grow.
constexpr int kWidestEventList = 640; // pixels
constexpr ReplaySpeed kSpeeds[] = {ReplaySpeed::Real, ReplaySpeed::Ten, ReplaySpeed::Sixty,
                                   ReplaySpeed::Fastest};

// The speed list drops down under its box, every time in the same place: a
// list that opens centred on the current entry puts a different speed under
// the pointer each time, and the click meant to open it picks one.
class DropDownListStyle final : public QProxyStyle
{
public:
    // A hint of 0 opens the popup as a list below the box instead of over the current item.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

// These names appear in the speed list in kSpeeds order; only Fastest has a translated word.
QString ReplayBar::speedText(ReplaySpeed speed)
{
    switch (speed) {
    case ReplaySpeed::Real:
        return QStringLiteral("1\u00D7");
    case ReplaySpeed::Ten:
        return QStringLiteral("10\u00D7");
    case ReplaySpeed::Sixty:
        return QStringLiteral("60\u00D7");
    case ReplaySpeed::Fastest:
        break;
    }
    return QCoreApplication::translate("ReplayBar", "MASSIMA");
}

ReplayBar::ReplayBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReplayBar"));
    m_play = new QPushButton(this);
    m_play->setObjectName(QStringLiteral("cmdReplayPlay"));
    m_play->setMinimumWidth(110);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("sldReplayPosition"));
    m_slider->setAccessibleName(QCoreApplication::translate("ReplayBar", "Posizione nella registrazione"));
    auto *speedCaption = new QLabel(QCoreApplication::translate("ReplayBar", "VELOCIT\u00C0:"), this);
    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("cboReplaySpeed"));
    m_speed->setAccessibleName(QCoreApplication::translate("ReplayBar", "Velocit\u00E0 di riproduzione"));
    // With no base style given, the proxy wraps the application's style; setParent ties its
    // lifetime to the combo box.
    auto *listStyle = new DropDownListStyle; // the application's style, but for the list
    listStyle->setParent(m_speed);
    m_speed->setStyle(listStyle);
    for (ReplaySpeed s : kSpeeds)
        m_speed->addItem(speedText(s));
    // Index 3 is Fastest, the last entry of kSpeeds.
    m_speed->setItemData(3, QCoreApplication::translate("ReplayBar", "Il pi\u00F9 veloce possibile"),
                         Qt::ToolTipRole);
    speedCaption->setBuddy(m_speed);
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("lblReplayTime"));
    // Two lines (the time, then the row) leave the slider most of the bar.
    m_time->setMinimumWidth(
        m_time->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00,0 \u00B7 ore 00.00.00")));

    m_events = new QComboBox(this);
    m_events->setObjectName(QStringLiteral("cboReplayEvents"));
    m_events->setAccessibleName(QCoreApplication::translate("ReplayBar", "Eventi della registrazione"));
    m_events->setAccessibleDescription(
        QCoreApplication::translate("ReplayBar", "Scegliere un evento porta la riproduzione alla sua riga"));
    // Narrow on the bar, so that the slider keeps its room; the list opens as
    // wide as its entries.
    m_events->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_events->setMinimumContentsLength(11);
    // Entries in the open list are shown in full; setEvents widens the popup up to
    // kWidestEventList.
    m_events->view()->setTextElideMode(Qt::ElideNone);
    // The list stays hidden until setEvents gives it at least one event.
    m_events->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_play);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_events);
    layout->addWidget(m_time);
    layout->addWidget(speedCaption);
    layout->addWidget(m_speed);

    connect(m_play, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->togglePlay();
    });
    // Only moves made by the user seek; moves made by showPosition are skipped through m_showing.
    connect(m_slider, &QSlider::valueChanged, this, [this](int row) {
        if (m_controller && !m_showing)
            m_controller->seek(row);
    });
    // A click on an entry, or Enter (and the arrows on the closed list), jumps.
    connect(m_events, &QComboBox::activated, this, &ReplayBar::jumpToEvent);
    connect(m_speed, &QComboBox::activated, this, [this](int index) {
        // The bounds check keeps kSpeeds from being read past its four entries.
        if (m_controller && index >= 0 && index < 4)
            m_controller->setSpeed(kSpeeds[index]);
    });
    // The bar starts with no controller: disabled, slider at 0, and the button showing RIPRODUCI.
    setController(nullptr);
}

void ReplayBar::setController(ReplayController *controller)
{
    // This drops every connection from the old controller to this bar, the speed lambda included,
    // so the old controller no longer updates it.
    if (m_controller)
        m_controller->disconnect(this);
    m_controller = controller;
    setEnabled(controller != nullptr);
    if (controller) {
        connect(controller, &ReplayController::positionChanged, this, &ReplayBar::showPosition);
        connect(controller, &ReplayController::playingChanged, this, &ReplayBar::showPlaying);
        connect(controller, &ReplayController::speedChanged, this, [this](ReplaySpeed s) {
            // A speed's index in kSpeeds is its index in the list, because the items were added in
            // that order.
            m_speed->setCurrentIndex(
                int(std::find(std::begin(kSpeeds), std::end(kSpeeds), s) - std::begin(kSpeeds)));
        });
        m_speed->setCurrentIndex(int(std::find(std::begin(kSpeeds), std::end(kSpeeds), controller->speed()) -
                                     std::begin(kSpeeds)));
    }
    showPosition();
    showPlaying(controller && controller->isPlaying());
}

void ReplayBar::setEvents(std::vector<TrendMark> events)
{
    // stable_sort keeps events that share a time in the order given.
    std::stable_sort(events.begin(), events.end(),
                     [](const TrendMark &a, const TrendMark &b) { return a.t < b.t; });
    m_eventList = std::move(events);
    m_events->clear();
    for (const TrendMark &e : m_eventList) {
        // One line per entry in the list; a note's line breaks read as spaces.
        QString line = e.text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        m_events->addItem(line);
        // The tooltip keeps the full text with its line breaks.
        m_events->setItemData(m_events->count() - 1, e.text, Qt::ToolTipRole);
    }
    // The placeholder, which counts the events, shows while no entry is current;
    // setCurrentIndex(-1) below ensures that.
    m_events->setPlaceholderText(
        QCoreApplication::translate("ReplayBar", "EVENTI (%1)").arg(m_eventList.size()));
    // The open list is as wide as its widest entry plus 24 pixels, up to kWidestEventList.
    m_events->view()->setMinimumWidth(
        std::min(kWidestEventList, m_events->view()->sizeHintForColumn(0) + 24));
    m_events->setCurrentIndex(-1);
    m_events->setVisible(!m_eventList.empty());
}

void ReplayBar::jumpToEvent(int index)
{
    if (!m_controller || index < 0 || std::size_t(index) >= m_eventList.size())
        return;
    // Example: an event at 3 s with rows at 0, 2 and 4 s jumps to the 4 s row; an event past the
    // end goes to the last row.
    const int row = m_controller->rowAtTime(m_eventList[std::size_t(index)].t);
    if (row >= 0)
        m_controller->seek(row);
}

void ReplayBar::showPosition()
{
    m_showing = true;
    const int rows = m_controller ? m_controller->rowCount() : 0;
    // The range is 0..rows − 1, or 0..0 when empty, and the page step is a twentieth of the rows,
    // at least 1. Example: 3600 rows give 0..3599 with step 180.
    m_slider->setRange(0, std::max(0, rows - 1));
    m_slider->setPageStep(std::max(1, rows / 20));
    // Before any row is current, currentRow is −1 and the slider sits at 0.
    m_slider->setValue(m_controller ? std::max(0, m_controller->currentRow()) : 0);
    m_showing = false;
    QString text;
    if (m_controller && m_controller->currentRow() >= 0) {
        QString time = m_controller->timeText();
        // The time of day is added only when the recording gives its start time.
        if (!m_controller->clockText().isEmpty())
            time += QCoreApplication::translate("ReplayBar", " \u00B7 ore ") + m_controller->clockText();
        // The label shows time and row on two lines; the accessible text joins them on one line.
        m_time->setText(time + QLatin1Char('\n') + m_controller->rowText());
        text = time + QStringLiteral(" \u00B7 ") + m_controller->rowText();
    } else {
        m_time->clear();
    }
    m_time->setAccessibleName(text.isEmpty() ? QCoreApplication::translate("ReplayBar", "Nessuna riga")
                                             : text);
    m_slider->setAccessibleDescription(text);
}

void ReplayBar::showPlaying(bool playing)
{
    m_play->setText(playing ? QCoreApplication::translate("ReplayBar", "PAUSA")
                            : QCoreApplication::translate("ReplayBar", "RIPRODUCI"));
    m_play->setAccessibleDescription(
        playing ? QCoreApplication::translate("ReplayBar", "Ferma la riproduzione sulla riga mostrata")
                : QCoreApplication::translate("ReplayBar", "Riproduce la registrazione dalla riga mostrata"));
}

void ReplayBar::keyPressEvent(QKeyEvent *event)
{
    // Space toggles play. With no controller, or for any other key, the event goes on to QWidget's
    // handling.
    if (event->key() == Qt::Key_Space && m_controller) {
        m_controller->togglePlay();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace calorvue
