#pragma once
#include "archive/ArchiveRuns.h"
#include "core/ProgramFolder.h"

#include <QFrame>

class QLabel;
class QLineEdit;

namespace calorvue {

// The run's details beside the recording line: the wafer's serial, the
// chamber or station, the lot and a comment, with the equipment and operator
// of IMPOSTAZIONI shown. Filled from the last run (calorvue.ini, group
// "rundetails") and editable while the recording runs; they go into the
// archive's entry when the recording closes. The recording's CSV never holds them.
class RunDetailsPanel : public QFrame
{
    Q_OBJECT
public:
    explicit RunDetailsPanel(QWidget *parent = nullptr);

    void load(const ProgramFolder &folder);
    void save(const ProgramFolder &folder) const;
    void showSettings(const QString &equipment, const QString &operatorName);
    archive::RunDetails details() const;

    QLineEdit *txtWafer() const { return m_wafer; }
    QLineEdit *txtStazione() const { return m_station; }
    QLineEdit *txtLotto() const { return m_lot; }
    QLineEdit *txtCommento() const { return m_comment; }
    QLabel *lblApparecchiatura() const { return m_equipment; }

private:
    QLineEdit *m_wafer, *m_station, *m_lot, *m_comment;
    QLabel *m_equipment;
};

} // namespace calorvue
