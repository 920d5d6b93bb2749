#pragma once

namespace calorvue {

// What the acquisition cycle shows. The main window's reading views implement
// it; tests record the calls.
class AcquisitionDisplay
{
public:
    virtual ~AcquisitionDisplay() = default;
    // Hands channel k (1..8) of board 1 / board 2 to the chart data and to the
    // view on show; the texts are in the channel tables.
    virtual void ShowReadingBoard1(int k) = 0;
    virtual void ShowReadingBoard2(int k) = 0;
    // End of a pass with the chart on show: full repaint, then the time axis
    // moves on by one sampling period.
    virtual void PaintGraph() = 0;
    virtual void GUI_ScaleX_ShiftLeft() = 0;
};

} // namespace calorvue
