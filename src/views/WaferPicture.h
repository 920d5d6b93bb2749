#pragma once
#include <QWidget>

namespace calorvue {

// The picture behind the map (Image1): a silicon wafer with its flat at the
// bottom, drawn so that the 40 label places of the map fall on it.
class WaferPicture : public QWidget
{
    Q_OBJECT
public:
    explicit WaferPicture(QWidget *parent = nullptr);

    // Wafer centre and radius in the picture's own pixels.
    QPointF centre() const;
    double radius() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace calorvue
