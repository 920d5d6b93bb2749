#pragma once
#include "files/RecordingProgress.h"

#include <QLabel>

namespace calorvue {

// "SY_261213_051600.csv · 12 righe · 00:06": the file being recorded, the
// rows written so far and the time they cover (h:mm:ss from an hour on).
QString recordingLineText(const RecordingProgress &progress);

// The recording line, in view whatever tab is on show while a recording is
// open, hidden otherwise (the window shows it in the reading page's header).
class RecordingLine : public QLabel
{
public:
    explicit RecordingLine(QWidget *parent = nullptr);
    void showProgress(const RecordingProgress &progress);
};

} // namespace calorvue
