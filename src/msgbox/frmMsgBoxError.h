#pragma once
#include "msgbox/MsgBoxStyle.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace calorvue {

class CloseGlyph;
class MessageLabel;

// The program's own message box: a window without a caption bar that paints
// its title strip with an icon and a centred title, a close glyph, the
// message, and up to three push buttons (a fourth, "Help", on request).
// SMessageModal shows it modally; tests may prepare and show it non-modally.
class frmMsgBoxError final : public QDialog
{
    Q_OBJECT
public:
    // The name by which CloseOpenMessageBox finds a loaded box.
    static constexpr const char *kName = "frmMsgBoxError";

    explicit frmMsgBoxError(QWidget *parent = nullptr);
    ~frmMsgBoxError() override;

    // Steps 2 to 4 of SMessageModal: buttons, default button and close glyph
    // from the style word, then LayoutMessageBox.
    void prepare(const QString &sText, qint32 sIcon, const QString &sTitle, qint32 lAutoCloseSeconds,
                 bool bShowClose, bool bCenter, qint32 lWidth, const QString &sFont);

    // Sizes, fills, paints and places the box.
    void LayoutMessageBox(const QString &sText, qint32 iconKind, const QString &sTitle,
                          qint32 lAutoCloseSeconds, bool showCloseGlyph, bool bCenter, qint32 lWidth,
                          const QString &sFont);

    // Ends the box's life: no more ticks, no longer found by
    // CloseOpenMessageBox, hidden, modal wait over. ResultCode stays.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    short ResultCode() const { return m_resultCode; }
    int DefaultButton() const { return m_defaultButton; }
    qint32 AutoCloseLimit() const { return m_autoCloseLimit; }
    qint32 ElapsedSeconds() const { return m_elapsedSeconds; }
    QString TitleText() const { return m_titleText; }
    int IconId() const { return m_iconId; }
    QPoint CursorPosition() const { return m_cursorTwips; }
    MsgBoxIcon iconShown() const { return m_icon; }
    int soundPlayed() const { return m_sound; }

    // Outer size and place in twips, as laid out.
    QSize outerSizeTwips() const { return m_outerTwips; }
    QPoint outerPosTwips() const { return m_posTwips; }

    QPushButton *cmdButton(int index) const { return m_buttons.at(std::size_t(index)); }
    QLabel *lblTitle() const { return m_title; }
    MessageLabel *txtMessage() const { return m_message; }
    CloseGlyph *imgClose() const { return m_close; }
    // 1000 ms; tests may shorten it before the box is shown.
    QTimer *Timer1() const { return m_timer; }

    // The work area in pixels; by default the screen's available geometry.
    void setWorkArea(std::optional<QRect> workAreaPx) { m_workAreaOverride = workAreaPx; }

signals:
    void unloaded();

public slots:
    // Escape presses the set's cancel button; without one it does nothing.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyButtonSet(const ButtonSet &set);
    void onButtonClicked(int index);
    void onTick();
    void focusDefaultButton();
    void fitTitleFont(const QString &sFont, int innerWidth);
    void setOuterSizeTwips(int widthTwips, int heightTwips);
    QRect workAreaPx() const;

    std::array<QPushButton *, kButtonCount> m_buttons{};
    QLabel *m_title = nullptr;
    MessageLabel *m_message = nullptr;
    CloseGlyph *m_close = nullptr;
    QTimer *m_timer = nullptr;

    short m_resultCode = 0;
    int m_defaultButton = 0;
    int m_escapeButton = -1;
    qint32 m_autoCloseLimit = 0;
    qint32 m_elapsedSeconds = 0;
    QString m_titleText;
    int m_iconId = 0;
    MsgBoxIcon m_icon = MsgBoxIcon::None;
    int m_sound = 0;
    QPoint m_cursorTwips;
    QSize m_outerTwips;
    QPoint m_posTwips;
    std::optional<QRect> m_workAreaOverride;
    bool m_unloaded = false;
};

} // namespace calorvue
