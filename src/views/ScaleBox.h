#pragma once
#include "ui/RefusingBox.h"

namespace calorvue {

// A temperature-scale box of the chart panel. While it holds something that is
// not a number in the user's regional format, the focus cannot leave it: the
// text is selected and the click or key that would move the focus elsewhere in
// the window is dropped, so the command it aimed at does not run.
class ScaleBox : public RefusingBox
{
    Q_OBJECT
public:
    explicit ScaleBox(QWidget *parent = nullptr);

    bool holdsNumber() const;
    double number() const; // 0 when it holds no number

    // Shows a value as a plain number in the user's regional format: the
    // fewest digits that read back as the same value, no exponent ("100000",
    // never "1E+05"), no grouping.
    void setNumber(double value) { setText(plainNumberText(value)); }
    static QString plainNumberText(double value);

    // Keeps the focus here (text selected) when the box holds no number;
    // returns true when it did.
    bool keepFocusIfInvalid() { return keepFocusIfRefused(); }

    QString refusal() const override;
};

} // namespace calorvue
