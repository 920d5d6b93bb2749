#pragma once
#include <QLabel>

namespace calorvue {

// The message of the box: keeps the width it is given and takes the height of
// its wrapped text. Words wrap at blanks, and a word longer than the line
// (a file path) breaks anywhere rather than being cut off. Ampersands show as
// typed. Line breaks may be CR LF, CR or LF.
class MessageLabel final : public QLabel
{
    Q_OBJECT
public:
    explicit MessageLabel(QWidget *parent = nullptr);

    void setMessage(const QString &sText);
    // Height of the wrapped text at the given width, in pixels.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int layoutText(int width, class QPainter *painter) const;
};

} // namespace calorvue
