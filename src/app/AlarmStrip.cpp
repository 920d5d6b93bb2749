/*
 * Shows the active alarms on one line above the window's content, hidden while there are none.
 * showAlarms must be called with each new alarm list and the rules it refers to. It builds one
 * text per alarm with alarmText, fits at most two into the width textRoom reports, and colours the
 * strip by whether any alarm still waits for acknowledgement. TACITA and Ctrl+T emit
 * acknowledgeRequested, both only while something waits, so the owner decides what acknowledging
 * does.
 */
#include "app/AlarmStrip.h"

#include "core/Language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace calorvue {

namespace {
// The channels' marks in the views take the same colours.
const QColor kWaiting = QColor::fromRgb(QRgb(channelAlarmRgb(ChannelAlarm::Waiting)));
const QColor kAcknowledged = QColor::fromRgb(QRgb(channelAlarmRgb(ChannelAlarm::Acknowledged)));
} // namespace

AlarmStrip::AlarmStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("stripAllarmi"));
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    m_caption = new QLabel(tr("ALLARMI"), this);
    QFont bold = font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lblAllarmi"));
    m_text->setFont(bold);
    m_text->setTextFormat(Qt::PlainText);
    // The text is made to fit the room left (showAlarms), not the other way round.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_tacita = new QPushButton(tr("TACITA"), this);
    m_tacita->setObjectName(QStringLiteral("cmdTacita"));
    m_tacita->setFont(bold);
    m_tacita->setToolTip(tr("Tacita gli allarmi (Ctrl+T)"));
    m_tacita->setAccessibleDescription(tr("Tacita gli allarmi attivi; scorciatoia Ctrl+T"));
    layout->addWidget(m_caption);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_tacita);
    connect(m_tacita, &QPushButton::clicked, this, &AlarmStrip::acknowledgeRequested);
    // The shortcut works whatever has the focus in the window.
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), parent ? parent->window() : this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        // Ctrl+T does nothing while the strip is hidden or every alarm is already acknowledged.
        if (isVisible() && m_waiting)
            emit acknowledgeRequested();
    });
    // Starts hidden until the first non-empty alarm list arrives.
    hide();
}

QString AlarmStrip::alarmText(const analysis::ActiveAlarm &a, const std::vector<analysis::AlarmRule> &rules)
{
    // a.rule indexes rules, so the list passed in must be the one the alarms were worked out from.
    const analysis::AlarmRule &r = rules[std::size_t(a.rule)];
    // A channel alarm is named with a two-digit number, e.g. TC05; an alarm without a channel is
    // named Fetta.
    const QString who = a.tc ? QStringLiteral("TC%1").arg(*a.tc, 2, 10, QLatin1Char('0')) : tr("Fetta");
    QString words = analysis::alarmRuleWords(r);
    // The channel is said once, in front.
    words.replace(QStringLiteral(" TC%1").arg(r.channel, 2, 10, QLatin1Char('0')), QString());
    QLocale readers = readersLocale();
    // One decimal in the readers' locale without grouping: 1234.56 reads 1234.6 (or 1234,6).
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString value = readers.toString(a.value, 'f', 1);
    return QStringLiteral("%1: %2 \u2014 %3%4")
        .arg(who, words, value,
             a.state == analysis::AlarmState::Acknowledged ? tr(" (tacitato)") : QString());
}

void AlarmStrip::showAlarms(const std::vector<analysis::ActiveAlarm> &alarms,
                            const std::vector<analysis::AlarmRule> &rules)
{
    // Clearing m_waiting here keeps the shortcut inert while hidden.
    if (alarms.empty()) {
        m_waiting = false;
        hide();
        return;
    }
    QStringList texts;
    m_waiting = false;
    for (const auto &a : alarms) {
        texts << alarmText(a, rules);
        // Waiting when any alarm is still On; acknowledged ones alone turn it off.
        m_waiting = m_waiting || a.state == analysis::AlarmState::On;
    }
    // The first alarms in the strip (two at most, as many whole as its room
    // takes: English words are longer), all of them in its tooltip and
    // accessible text.
    const auto more = [&texts](qsizetype shownCount) {
        // The suffix names how many texts are not in the strip: 5 alarms with 2 shown give "e
        // altri 3".
        return shownCount < texts.size() ? tr("   e altri %1").arg(texts.size() - shownCount) : QString();
    };
    const QString gap = QStringLiteral("   ");
    const int room = textRoom();
    const QFontMetrics fm(m_text->font());
    QString shown = texts.front();
    qsizetype count = 1;
    // A second text joins only if it fits together with the suffix for those still left; a room of
    // 0, before layout, sets no limit.
    while (count < std::min<qsizetype>(2, texts.size())) {
        const QString longer = shown + gap + texts[count];
        if (room > 0 && fm.horizontalAdvance(longer + more(count + 1)) > room)
            break;
        shown = longer;
        ++count;
    }
    const QString tail = more(count);
    // When even the first text and the suffix overflow, the text is elided so the suffix stays
    // whole.
    if (room > 0 && fm.horizontalAdvance(shown + tail) > room)
        shown = fm.elidedText(shown, Qt::ElideRight, room - fm.horizontalAdvance(tail));
    m_text->setText(shown + tail);
    // The tooltip and accessible texts carry every alarm, including those cut from the strip.
    m_text->setToolTip(texts.join(QLatin1Char('\n')));
    setAccessibleName(tr("ALLARMI"));
    setAccessibleDescription(texts.join(QStringLiteral("; ")));
    m_text->setAccessibleName(texts.join(QStringLiteral("; ")));
    QPalette pal = palette();
    // Colours match the channel marks in the views: one for waiting alarms, one once all are
    // acknowledged.
    pal.setColor(QPalette::Window, m_waiting ? kWaiting : kAcknowledged);
    pal.setColor(QPalette::WindowText, m_waiting ? Qt::white : Qt::black);
    setPalette(pal);
    m_tacita->setEnabled(m_waiting);
    show();
    // Raised so it stays above siblings that overlap it.
    raise();
}

// The width the alarms' text has beside ALLARMI and TACITA; 0 before the
// strip has its place.
int AlarmStrip::textRoom() const
{
    // Subtracts the margins, the caption's and button's preferred widths and the two gaps among
    // the three widgets; a negative result becomes 0, which showAlarms reads as no room known yet.
    const QMargins m = layout()->contentsMargins();
    const int room = width() - m.left() - m.right() - m_caption->sizeHint().width() -
                     m_tacita->sizeHint().width() - 2 * std::max(0, layout()->spacing());
    return std::max(0, room);
}

QString AlarmStrip::text() const
{
    // The text as shown, with any elision and "e altri" suffix, not the full list.
    return m_text->text();
}

} // namespace calorvue
