#pragma once
#include "core/ProgramFolder.h"
#include "core/Records.h"
#include "files/ReconnectSettings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QLabel;
class QLineEdit;

namespace calorvue {

class ArchiveSettingBox;
class LanguageSettingBox;
class UpDownArrows;

// picPanelImpostazioni: edits operator, equipment, sampling period and COM port.
// The controls hold an edit copy; only ApplySettingsPage writes AppSettings.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(QWidget *parent = nullptr);

    void InitSettingsPage();
    void LoadSettingsPage(const AppSettings &settings);
    void ApplySettingsPage(AppSettings &settings) const;
    void ShowSamplingTime();
    // "Riconnessione automatica" and how long to keep trying (calorvue.ini).
    void LoadReconnect(const ReconnectSettings &settings);
    ReconnectSettings reconnect() const;

    QLineEdit *txtOperatore() const { return m_operatore; }
    QLineEdit *txtApparecchiatura() const { return m_apparecchiatura; }
    QLineEdit *txtSamplingTime() const { return m_samplingTime; }
    QLabel *lblSamplingTimeUM() const { return m_samplingUnit; }
    UpDownArrows *updSamplingTime() const { return m_updSampling; }
    QComboBox *cboCommPort() const { return m_commPort; }
    QCheckBox *chkReconnect() const { return m_reconnect; }
    QSpinBox *txtReconnectSeconds() const { return m_reconnectSeconds; }

    // The display size (calorvue.ini): the saved one selected among the sizes
    // whose window fits the work area; saved on confirmation, in force from
    // the next start.
    void LoadDisplaySize(const ProgramFolder &folder, const QSize &window, const QSize &workArea,
                         double currentFactor);
    bool SaveDisplaySize(const ProgramFolder &folder, QString *error = nullptr) const;
    QComboBox *cboDimensione() const { return m_displaySize; }
    // Where the archive is (calorvue.ini), with its PROVA.
    ArchiveSettingBox *archiveBox() const { return m_archive; }
    // "Lingua" (calorvue.ini), saved on confirmation, in force from the next start.
    LanguageSettingBox *languageBox() const { return m_language; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_operatore;
    QLineEdit *m_apparecchiatura;
    QLineEdit *m_samplingTime;
    QLabel *m_samplingUnit;
    UpDownArrows *m_updSampling;
    QComboBox *m_commPort;
    QComboBox *m_displaySize;
    QCheckBox *m_reconnect;
    QSpinBox *m_reconnectSeconds;
    ArchiveSettingBox *m_archive;
    LanguageSettingBox *m_language;
};

// Centres a page in its page area (done once, at start-up).
void centreInParent(QWidget *page);

} // namespace calorvue
