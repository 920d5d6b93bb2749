#pragma once
#include <QAbstractButton>

namespace calorvue {

// The close glyph at the top right of the message box: a white cross on an
// orange-red square in three looks. Releasing a mouse button that was pressed
// on it asks the box to close, wherever the pointer is then; an accessible
// press does the same.
class CloseGlyph final : public QAbstractButton
{
    Q_OBJECT
public:
    enum Look { Normal = 0, Hover = 1, Pressed = 2 };
    static constexpr int kSize = 21;

    explicit CloseGlyph(QWidget *parent = nullptr);

    Look look() const { return m_look; }
    void setLook(Look look);
    QSize sizeHint() const override { return {kSize, kSize}; }

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Look m_look = Normal;
    bool m_pressed = false;
};

} // namespace calorvue
