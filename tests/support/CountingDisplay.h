#pragma once
#include "acquisition/AcquisitionDisplay.h"

namespace calorvue::test {

// A display that only counts the channels handed to it.
class CountingDisplay final : public AcquisitionDisplay
{
public:
    void ShowReadingBoard1(int) override { ++shown; }
    void ShowReadingBoard2(int) override { ++shown; }
    void PaintGraph() override {}
    void GUI_ScaleX_ShiftLeft() override {}
    int shown = 0;
};

} // namespace calorvue::test
