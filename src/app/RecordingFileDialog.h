#pragma once
#include <QString>

class QWidget;

namespace calorvue {

// Asks for a recording in folder, listing the recordings without the events
// files beside them (SY_..._eventi.csv), which are not recordings. Empty when
// the operator cancels.
QString chooseRecordingFile(QWidget *parent, const QString &title, const QString &folder);

} // namespace calorvue
