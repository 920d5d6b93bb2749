/*
 * Builds the SINGOLO view in twips. A temperature group holds a bevelled digit display with a
 * nested sign frame; a keyboard group holds sixteen clickable channel buttons in two rows of
 * eight. setButtonLook stores each button's own colours in m_fore and m_back, and showAlarmMark
 * then paints either those or the alarm colour over them. m_selected names the channel on the
 * display, and showDisplayAlarm colours its digits from that channel's alarm. A button click only
 * emits channelButtonClicked with its index; acting on the choice is left to whoever is connected.
 */
#include "views/SinglePanel.h"

#include "ui/Frame3D.h"
#include "ui/Twips.h"
#include "views/ViewFonts.h"

#include <QCoreApplication>
#include <QLabel>

namespace calorvue {

namespace {
constexpr quint32 kDigitsColour = 12180500;
// Left edges of the eight buttons in a row, in twips. Button i sits at kButtonLefts[i % 8], in the
// upper row when i < 8.
constexpr int kButtonLefts[8] = {180, 1320, 2460, 3600, 4860, 6000, 7140, 8280};
constexpr quint32 kGrey = 8421504;

Frame3D *groupFrame(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *f = new Frame3D(parent);
    f->setObjectName(QLatin1String(name));
    f->setBordertype(5);
    f->setGeometry(twipsRect(left, top, width, height));
    return f;
}
} // namespace

QLabel *SinglePanel::makeTitle(QWidget *parent, const QString &text)
{
    auto *title = new QLabel(text, parent);
    title->setFont(tahoma(15.75, true));
    title->setAlignment(Qt::AlignCenter);
    title->setAutoFillBackground(true);
    QPalette pal = title->palette();
    pal.setColor(QPalette::Window, storedColor(kGrey));
    pal.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(pal);
    title->setGeometry(twipsRect(60, 60, 9015, 405));
    return title;
}

SinglePanel::SinglePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPanelSingolo"));
    resize(twips(9540), twips(5820));

    Frame3D *temperature = groupFrame(this, "fra3DTCTemperatura", 240, 180, 9135, 3315);
    makeTitle(temperature, QCoreApplication::translate("SinglePanel", "TEMPERATURA   [°C]"))
        ->setObjectName("lblTitleTCTemperatura");

    m_digitsFont = arial(24, true);
    for (int i = 0; i < 2; ++i) {
        // The second frame becomes a child of the first, so the sign sits inside the digit
        // display. m_temp[0] is set in the first pass, before the second pass uses it as parent.
        auto *f = new Frame3D(i == 0 ? static_cast<QWidget *>(temperature) : m_temp[0]);
        f->setObjectName(QStringLiteral("fra3DTCSingolaTemp(%1)").arg(i));
        // Digits and sign differ only in border type, caption alignment and geometry; both take
        // the same colours and font.
        f->setBordertype(i == 0 ? 10 : 13);
        f->setBackcolor(kGrey);
        f->setFillcolor(4210752);
        f->setFillgradient(2);
        f->setForecolor(kDigitsColour);
        f->setFont(m_digitsFont);
        f->setCaptionalignment(i == 0 ? 5 : 4);
        f->setGeometry(i == 0 ? twipsRect(3360, 1200, 2415, 1095) : twipsRect(60, 60, 555, 975));
        m_temp[i] = f;
    }
    m_temp[0]->setCaption(QStringLiteral("0.0 "));
    m_temp[1]->setCaption(QStringLiteral("+"));
    m_temp[0]->setAccessibleDescription(QCoreApplication::translate("SinglePanel", "TEMPERATURA [°C]"));

    Frame3D *keyboard = groupFrame(this, "fra3DTCKeyboard", 240, 3660, 9135, 1995);
    makeTitle(keyboard, QCoreApplication::translate("SinglePanel", "TERMOCOPPIA N°"))
        ->setObjectName("lblTitleTCTermocoppia");
    for (int i = 0; i < 16; ++i) {
        auto *b = new Frame3D(keyboard);
        b->setObjectName(QStringLiteral("fra3DTCSingolaID(%1)").arg(i));
        // For example, i = 10 lands at left 2460 in the lower row, at top 1260.
        b->setGeometry(twipsRect(kButtonLefts[i % 8], i < 8 ? 600 : 1260, 675, 495));
        b->setFont(verdana(14.25, true));
        // Captions are the two-digit channel numbers: i = 0 gives "01", i = 15 gives "16".
        b->setCaption(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        b->setCaptionalignment(4);
        b->setClickable(true);
        connect(b, &Frame3D::clicked, this, [this, i] { emit channelButtonClicked(i); });
        m_buttons[i] = b;
        // Every button starts with the Normal look. m_selected is still 0 here, so the display is
        // left alone.
        GUI_SingleButton_Normal(i + 1);
    }
}

void SinglePanel::setButtonLook(int channel, bool enabled, quint32 fore, quint32 back, int border)
{
    // Channels outside 1..16 are ignored, with no change to any button.
    if (channel < 1 || channel > 16)
        return;
    Frame3D *b = m_buttons[channel - 1];
    b->setEnabled(enabled);
    m_fore[channel - 1] = fore;
    m_back[channel - 1] = back;
    b->setBordertype(border);
    // Reapplies the alarm mark after the new colours are stored, so a change of look never hides a
    // live alarm.
    showAlarmMark(channel);
}

void SinglePanel::setAlarmMarks(const ChannelAlarms &alarms)
{
    // Only channels whose alarm changed are repainted. The display's colour is refreshed on every
    // call, since the selected channel may be among them.
    for (int c = 1; c <= kChannelCount; ++c) {
        if (alarms[c] != m_alarms[c]) {
            m_alarms[c] = alarms[c];
            showAlarmMark(c);
        }
    }
    showDisplayAlarm();
}

void SinglePanel::showAlarmMark(int channel)
{
    Frame3D *b = m_buttons[channel - 1];
    const ChannelAlarm a = m_alarms[channel];
    // A channel not in use cannot be chosen: it keeps its grey whatever its alarm.
    const bool marked = a != ChannelAlarm::None && b->isEnabled();
    b->setBackcolor(marked ? storedFromRgb(channelAlarmRgb(a)) : m_back[channel - 1]);
    // Waiting alarms get white text and other alarm states black; an unmarked button gets back its
    // stored colours.
    b->setForecolor(marked ? (a == ChannelAlarm::Waiting ? storedValue(255, 255, 255) : storedValue(0, 0, 0))
                           : m_fore[channel - 1]);
    // For example, channel 5 in alarm reads "TC05 " followed by channelAlarmText; an unmarked
    // button gets an empty description.
    b->setAccessibleDescription(marked ? QStringLiteral("TC%1 %2").arg(b->caption(), channelAlarmText(a))
                                       : QString());
}

void SinglePanel::showDisplayAlarm()
{
    // With no channel selected, the digits keep their normal colour whatever the alarms.
    const ChannelAlarm a = m_selected ? m_alarms[m_selected] : ChannelAlarm::None;
    m_temp[0]->setForecolor(a == ChannelAlarm::None ? kDigitsColour : storedFromRgb(channelAlarmRgb(a)));
    // The sign always takes the same colour as the digits.
    m_temp[1]->setForecolor(m_temp[0]->forecolor());
    m_temp[0]->setAccessibleDescription(
        a == ChannelAlarm::None ? QCoreApplication::translate("SinglePanel", "TEMPERATURA [°C]")
                                : QCoreApplication::translate("SinglePanel", "TEMPERATURA [°C], TC%1 %2")
                                      .arg(m_selected, 2, 10, QLatin1Char('0'))
                                      .arg(channelAlarmText(a)));
}

void SinglePanel::GUI_SingleButton_Disabled(int channel)
{
    // If the greyed channel is the one on the display, the display drops it first, so its digits
    // stop showing that channel's alarm.
    if (channel == m_selected) {
        m_selected = 0;
        showDisplayAlarm();
    }
    setButtonLook(channel, false, 12632256, 12632256, 9);
}
void SinglePanel::GUI_SingleButton_Normal(int channel)
{
    // Resetting the displayed channel to Normal also clears the selection, so the display's digits
    // lose that channel's alarm colour.
    if (channel == m_selected) {
        m_selected = 0;
        showDisplayAlarm();
    }
    setButtonLook(channel, true, 12154643, 11974326, 7);
}
void SinglePanel::GUI_SingleButton_Selected(int channel)
{
    // Only this button changes look: the previously selected button keeps its selected look until
    // it is set otherwise.
    setButtonLook(channel, true, 12154643, 10534119, 11);
    // setButtonLook already ignores out-of-range channels; this check also keeps m_selected in
    // 0..kChannelCount.
    if (channel >= 1 && channel <= kChannelCount) {
        m_selected = channel;
        showDisplayAlarm();
    }
}

void SinglePanel::setTemperature(const QString &sign, const QString &digits)
{
    // An error code is longer than any reading: shrink it to fit beside the sign.
    QFont f = m_digitsFont;
    // Room for the digits is the display's width, less the sign frame's right edge, less an
    // 8-pixel margin.
    const int room = m_temp[0]->width() - m_temp[1]->geometry().right() - 8;
    // Shrinks one pixel at a time until the digits fit or the size reaches 10, even if they still
    // overflow at 10. Each call starts again from m_digitsFont, so a normal reading after an error
    // code gets the full size back.
    while (f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(digits) > room)
        f.setPixelSize(f.pixelSize() - 1);
    // The font is set only when it differs, so a run of readings of the same width does not
    // reapply it.
    if (f != m_temp[0]->font())
        m_temp[0]->setFont(f);
    m_temp[1]->setCaption(sign);
    m_temp[0]->setCaption(digits);
}

} // namespace calorvue
