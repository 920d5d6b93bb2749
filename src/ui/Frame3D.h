#pragma once
#include <QWidget>

namespace calorvue {

// A bevelled panel with a caption: header bars, the coloured borders behind
// command buttons, the message bar, the single view's display and channel
// buttons, the About panel. Colours are stored values (red in the low byte).
class Frame3D : public QWidget
{
    Q_OBJECT
public:
    explicit Frame3D(QWidget *parent = nullptr);

    // Border types in use: 0 none, 1 raised, 5 sunken groove, 7 raised button,
    // 9 flat (disabled), 10 sunken, 11 pressed, 13 sunken thin.
    int bordertype() const { return m_borderType; }
    void setBordertype(int type);
    int bevelwidth() const { return m_bevelWidth; }
    void setBevelwidth(int px);
    // 3 x 3 grid: 0 left-top ... 4 centre ... 8 right-bottom.
    int captionalignment() const { return m_captionAlignment; }
    void setCaptionalignment(int code);
    int cornerdiameter() const { return m_cornerDiameter; }
    void setCornerdiameter(int px);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    quint32 backcolor() const { return m_backColor; }
    void setBackcolor(quint32 stored);
    quint32 fillcolor() const { return m_fillColor; }
    void setFillcolor(quint32 stored);
    quint32 forecolor() const { return m_foreColor; }
    void setForecolor(quint32 stored);
    // 0 plain back colour; 1 blend across from back colour into fill colour;
    // 2 blend down.
    int fillgradient() const { return m_fillGradient; }
    void setFillgradient(int kind);
    bool bold() const { return font().bold(); }
    void setBold(bool on);

    // Clickable frames raise clicked() and offer a press action to
    // accessibility tools.
    bool clickable() const { return m_clickable; }
    void setClickable(bool on);

    // Accessibility: an accessible press on the frame.
    void press();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void drawBevel(class QPainter &p, QRect r, bool raised, int width) const;

    int m_borderType = 1;
    int m_bevelWidth = 3;
    int m_captionAlignment = 4;
    int m_cornerDiameter = 0;
    QString m_caption;
    quint32 m_backColor = 0x8000000F;
    quint32 m_fillColor = 0x8000000F;
    quint32 m_foreColor = 0x80000012;
    int m_fillGradient = 0;
    bool m_clickable = false;
    bool m_pressed = false;
};

} // namespace calorvue
