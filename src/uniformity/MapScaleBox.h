#pragma once
#include "ui/RefusingBox.h"

#include <optional>

namespace calorvue {

// The colour scale's ends the operator may type, in °C: the widest
// thermocouple range the instrument reads.
inline constexpr double kMapScaleMin = -270;
inline constexpr double kMapScaleMax = 1372;

// A MIN or MAX box of the map's colour scale. Like the chart's scale boxes it
// keeps the focus while its text is not a number in the regional format
// ("150,5"; thousands marks refused) or lies beyond -270..1372 °C. A blank box
// may be left: the scale is checked whole when it is applied.
class MapScaleBox : public RefusingBox
{
    Q_OBJECT
public:
    explicit MapScaleBox(QWidget *parent = nullptr);

    // The number it holds; none when blank or refused.
    std::optional<double> value() const;
    void setValue(double value);

    QString refusal() const override;
};

} // namespace calorvue
