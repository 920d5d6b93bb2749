#pragma once
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace calorvue {

class HeatMapView;
class WaferPlacePicker;

// Makes or changes one configuration: its name, the thermocouple type, the
// count, and each channel's place, picked on a drawing of the wafer (or typed,
// OFF for none). The heat map beside it shows at once how the channels land
// on the wafer. SALVA writes the file only when the reader would read it back
// exactly (files/CfgFileWriter), and asks before replacing a damaged file.
class CfgEditor : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { New, Edit, Duplicate };

    // start: what to show first (for Edit and Duplicate, the file as read);
    // readProblems: what is wrong with that file, shown above the form.
    CfgEditor(const ProgramFolder &folder, Mode mode, const CfgInfo &start, const QStringList &readProblems,
              QWidget *parent = nullptr);

    CfgInfo configuration() const;
    // Why SALVA cannot save what is shown now, or empty.
    QString problem() const;
    int selectedChannel() const { return m_selected; }
    void selectChannel(int channel);
    // A click on place pos of the wafer (as the drawing gives it).
    void pickPlace(int pos);

    // Answers the editor's questions instead of a box (tests).
    void setConfirm(std::function<bool(const QString &)> confirm) { m_confirm = std::move(confirm); }

    QLineEdit *nameBox() const { return m_name; }
    QComboBox *typeBox() const { return m_type; }
    QSpinBox *countBox() const { return m_count; }
    QSpinBox *placeBox(int channel) const { return m_placeBoxes[std::size_t(channel - 1)]; }
    QPushButton *offButton() const { return m_off; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *problemLabel() const { return m_problem; }
    QLabel *noteLabel() const { return m_note; }
    WaferPlacePicker *picker() const { return m_picker; }
    HeatMapView *preview() const { return m_preview; }

    // SALVA: checks, asks when a damaged file would be replaced, writes.
    bool save();

private:
    void placeTyped(int channel, int pos);
    void refresh();
    bool confirm(const QString &question);

    const ProgramFolder &m_folder;
    Mode m_mode;
    bool m_damaged = false;
    int m_selected = 1;
    ChannelTable<qint16> m_places;
    std::function<bool(const QString &)> m_confirm;

    QLineEdit *m_name = nullptr;
    QComboBox *m_type = nullptr;
    QSpinBox *m_count = nullptr;
    std::array<QRadioButton *, kChannelCount> m_channelButtons{};
    std::array<QSpinBox *, kChannelCount> m_placeBoxes{};
    std::array<QLabel *, kChannelCount> m_states{};
    QPushButton *m_off = nullptr;
    QPushButton *m_save = nullptr;
    QLabel *m_problem = nullptr;
    QLabel *m_note = nullptr;
    WaferPlacePicker *m_picker = nullptr;
    HeatMapView *m_preview = nullptr;
};

} // namespace calorvue
