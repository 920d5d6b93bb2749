#pragma once
#include "analysis/RecipeStatus.h"

#include <QColor>
#include <QFrame>

class QLabel;

namespace calorvue {

// The recipe's live status as the operator reads it from a distance: the
// state's word(s) large ("NON CONFORME", "FUORI BANDA", capitals
// kHeadlineGlyphPixels high), the rest beside them in up to two lines
// ("escursione finestra 5,6 °C > 2,5 °C", "TC 03 ↑, TC 11 ↓"). Its height is
// fixed whatever it says (and when it says nothing), so that nothing under it
// moves as the status changes: a long detail takes a smaller type rather than
// a third line. Assistive technology reads the whole status line.
class StatusBanner : public QFrame
{
    Q_OBJECT
public:
    explicit StatusBanner(QWidget *parent = nullptr);

    void setStatus(const analysis::RecipeStatus &status);
    // The whole status line, as the status gives it ("" for none).
    const QString &text() const { return m_text; }
    analysis::RecipeState state() const { return m_state; }

    QLabel *headlineLabel() const { return m_headline; }
    QLabel *detailLabel() const { return m_detail; }

    // How high the headline's capitals stand, in pixels: read from a metre away.
    static constexpr int kHeadlineGlyphPixels = 28;
    static constexpr int kDetailPixels = 16;
    static constexpr int kDetailMinPixels = 11;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitDetail();
    void sizeToFont();

    QString m_text;
    analysis::RecipeState m_state = analysis::RecipeState::None;
    QLabel *m_headline = nullptr;
    QLabel *m_detail = nullptr;
};

// The banner's colours: background and text, dark text on light colours
// (white on the NON CONFORME red and the CONFORME green) so every state reads
// clearly, and each state its own background.
struct StatusColours
{
    QColor background, text;
};
StatusColours statusColours(analysis::RecipeState state);

} // namespace calorvue
