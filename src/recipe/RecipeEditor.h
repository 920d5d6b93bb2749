#pragma once
#include "analysis/RecipeFile.h"
#include "analysis/RecipeStatus.h"
#include "core/ProgramFolder.h"
#include "recipe/StatusBanner.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace calorvue {

class RecipeBox;

// The recipe's five boxes, "SALVA RICETTA", and the live status with the
// window's uniformity summary. The recipe is read from and saved to the
// program folder's recipe file; it is saved only when every box holds an
// accepted figure and the figures hold together, never otherwise.
class RecipeEditor : public QWidget
{
    Q_OBJECT
public:
    explicit RecipeEditor(ProgramFolder folder, QWidget *parent = nullptr);

    // Fills the boxes from the file; returns the note for the message bar
    // (empty when the file was read or is not there yet).
    QString load();
    // Checks and saves what the boxes hold; emits recipeSaved on success. On a
    // refused figure the focus goes to its box (text selected) and the reason
    // is shown; nothing is written.
    bool save();

    const analysis::RecipeSettings &settings() const { return m_settings; }
    void setStatus(const analysis::RecipeStatus &status);

    RecipeBox *box(analysis::RecipeField field) const;
    QLabel *problemLabel() const { return m_problem; }
    // "Ricetta salvata (hh:mm:ss)." after a save, until a box is edited.
    QLabel *savedLabel() const { return m_saved; }
    StatusBanner *statusBanner() const { return m_status; }
    QLabel *summaryLabel() const { return m_summary; }
    QPushButton *saveButton() const { return m_save; }

signals:
    void recipeSaved(const analysis::RecipeSettings &settings);

private:
    void showProblem(const QString &problem);
    void showSaved(bool saved);

    ProgramFolder m_folder;
    analysis::RecipeSettings m_settings;
    std::array<RecipeBox *, 5> m_boxes{};
    QLabel *m_problem = nullptr;
    QLabel *m_saved = nullptr;
    StatusBanner *m_status = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace calorvue
