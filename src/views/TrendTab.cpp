/*
 * Hosts the trend chart panel as a tab, with a reference note, PNG and SVG export commands and a
 * detach button. As a sink, it clears the panel when a session starts, after running the optional
 * m_sessionSetup hook, and appends each ended pass. setDetached moves the panel into a
 * TrendWindow. That window's closing signal returns the panel through takeBack, whichever way the
 * window is closed. showDetached keeps the note, the button's text and its description in step
 * with the detached state. Exports ask for a path through m_choosePath, which the constructor sets
 * to a save dialog.
 */
#include "views/TrendTab.h"

#include "trend/view/TrendWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace calorvue {

TrendTab::TrendTab(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrendTab"));
    m_panel = new TrendPanel(this);
    m_referenceNote = new QLabel(this);
    m_referenceNote->setObjectName(QStringLiteral("lblTrendReference"));
    m_referenceNote->setWordWrap(true);
    m_referenceNote->hide();
    m_exportPng = new QPushButton(QCoreApplication::translate("TrendTab", "ESPORTA PNG"), this);
    m_exportPng->setObjectName(QStringLiteral("cmdTrendExportPng"));
    m_exportPng->setAccessibleDescription(
        QCoreApplication::translate("TrendTab", "Salva il grafico come appare in un'immagine PNG"));
    m_exportSvg = new QPushButton(QCoreApplication::translate("TrendTab", "ESPORTA SVG"), this);
    m_exportSvg->setObjectName(QStringLiteral("cmdTrendExportSvg"));
    m_exportSvg->setAccessibleDescription(
        QCoreApplication::translate("TrendTab", "Salva il grafico come appare in un disegno SVG"));
    m_exportNote = new QLabel(this);
    m_exportNote->setObjectName(QStringLiteral("lblTrendExport"));
    m_detach = new QPushButton(this);
    m_detach->setObjectName(QStringLiteral("cmdTrendWindow"));
    m_detachedNote =
        new QLabel(QCoreApplication::translate("TrendTab", "ANDAMENTO \u00E8 aperto in una finestra a parte: "
                                                           "RIPORTA QUI lo rimette in questa scheda."),
                   this);
    m_detachedNote->setObjectName(QStringLiteral("lblTrendDetached"));
    m_detachedNote->setAlignment(Qt::AlignCenter);
    m_detachedNote->setWordWrap(true);
    m_detachedNote->hide();

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_exportPng);
    commands->addWidget(m_exportSvg);
    commands->addWidget(m_exportNote, 1);
    commands->addWidget(m_detach);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_referenceNote);
    layout->addWidget(m_panel, 1);
    layout->addWidget(m_detachedNote, 1);
    layout->addLayout(commands);
    m_layout = layout;
    // Gives the detach button its text and description for the attached state before the tab is
    // first shown.
    showDetached();
    // The one button toggles between the tab and the separate window.
    connect(m_detach, &QPushButton::clicked, this, [this] { setDetached(!isDetached()); });

    m_choosePath = [this](const QString &proposed, const QString &filter) {
        return QFileDialog::getSaveFileName(
            this, QCoreApplication::translate("TrendTab", "Esporta il grafico"), proposed, filter);
    };
    connect(m_exportPng, &QPushButton::clicked, this, [this] {
        exportAs(QStringLiteral("png"), QCoreApplication::translate("TrendTab", "Immagine PNG (*.png)"));
    });
    connect(m_exportSvg, &QPushButton::clicked, this, [this] {
        exportAs(QStringLiteral("svg"), QCoreApplication::translate("TrendTab", "Disegno SVG (*.svg)"));
    });
}

void TrendTab::setDetached(bool detached)
{
    // A request for the current state does nothing, so a second window is never opened.
    if (detached == isDetached())
        return;
    if (detached) {
        m_window = new TrendWindow(QCoreApplication::translate("TrendTab", "ANDAMENTO"), window());
        // Any close of the window, the user's own included, runs takeBack.
        connect(m_window, &TrendWindow::closing, this, [this](QWidget *) { takeBack(); });
        // The panel leaves the tab's layout before the window takes it as content.
        m_layout->removeWidget(m_panel);
        m_window->setContent(m_panel);
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    } else {
        m_window->close(); // takes the panel back
    }
    showDetached();
}

void TrendTab::takeBack()
{
    // Once m_window is cleared, a repeated closing returns here without touching the layout.
    if (!m_window)
        return;
    TrendWindow *w = m_window;
    // m_window is cleared before anything else, so a closing that arrives again finds nothing to
    // do.
    m_window = nullptr;
    // The panel goes back just above the detached note, where the constructor placed it, with the
    // same stretch.
    m_layout->insertWidget(m_layout->indexOf(m_detachedNote), m_panel, 1);
    // Shown explicitly, since a widget moved to a new parent is left hidden.
    m_panel->show();
    showDetached();
    // deleteLater rather than delete, because takeBack runs from the window's own closing signal.
    w->deleteLater();
}

void TrendTab::showDetached()
{
    const bool detached = isDetached();
    m_detachedNote->setVisible(detached);
    m_detach->setText(detached ? QCoreApplication::translate("TrendTab", "RIPORTA QUI")
                               : QCoreApplication::translate("TrendTab", "FINESTRA"));
    m_detach->setAccessibleDescription(
        detached
            ? QCoreApplication::translate("TrendTab", "Riporta il grafico in questa scheda")
            : QCoreApplication::translate(
                  "TrendTab", "Apre il grafico in una finestra sua, ridimensionabile e a schermo intero"));
}

void TrendTab::setConfiguration(const CfgInfo &cfg)
{
    // The panel is told of every channel 1..kChannelCount; InUse is indexed by channel number.
    for (int ch = 1; ch <= kChannelCount; ++ch)
        m_panel->setChannelInUse(ch, cfg.InUse[ch]);
}

void TrendTab::setRecipeBand(std::optional<double> setpoint, std::optional<double> band)
{
    m_panel->setRecipeBand(setpoint, band);
}

void TrendTab::startSession()
{
    m_panel->clear();
}

void TrendTab::sessionStarted(qint32 periodMs)
{
    (void)periodMs;
    // The hook, when set, runs before the panel is cleared.
    if (m_sessionSetup)
        m_sessionSetup();
    startSession();
}

void TrendTab::passEnded(const PassRecord &pass)
{
    // A pass earlier than the last is refused by the series: a new session
    // starts with startSession().
    m_panel->appendPass(pass);
}

void TrendTab::setReference(TrendSeries reference, qint64 offsetMs, const QString &note)
{
    // The reference note is shown even when the note text is empty.
    m_panel->setReference(std::move(reference), offsetMs);
    m_referenceNote->setText(note);
    m_referenceNote->setAccessibleName(note);
    m_referenceNote->show();
}

void TrendTab::clearReference()
{
    m_panel->clearReference();
    m_referenceNote->clear();
    m_referenceNote->hide();
}

void TrendTab::setExportPlace(const QString &folder, const QString &baseName, const QString &title)
{
    m_exportFolder = folder;
    // An empty base name keeps the previous one, while the folder is always replaced.
    if (!baseName.isEmpty())
        m_exportBase = baseName;
    // An empty title falls back to the translated "Andamento".
    m_panel->setExportTitle(title.isEmpty() ? QCoreApplication::translate("TrendTab", "Andamento") : title);
}

bool TrendTab::exportTo(const QString &path, QString *error)
{
    // The suffix check ignores case. Anything other than svg, including no suffix, writes PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return m_panel->exportSvg(path, error);
    return m_panel->exportPng(path, error);
}

void TrendTab::exportAs(const QString &suffix, const QString &filter)
{
    // The proposed path joins the folder and the base name with the button's suffix: folder "runs"
    // and base "SY_1" give "runs/SY_1.png".
    const QString proposed = QDir(m_exportFolder).filePath(m_exportBase + QLatin1Char('.') + suffix);
    QString path = m_choosePath(proposed, filter);
    // A cancelled dialog returns an empty path, and nothing changes, not even the note.
    if (path.isEmpty())
        return;
    // A name typed with no suffix gets the button's suffix; a name with another suffix keeps it.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    QString error;
    // The button decides the format, whatever name the operator typed.
    const bool ok =
        suffix == QLatin1String("svg") ? m_panel->exportSvg(path, &error) : m_panel->exportPng(path, &error);
    // The outcome replaces the note's text either way; a failure also emits exportFailed with the
    // same error.
    if (ok) {
        m_exportNote->setText(
            QCoreApplication::translate("TrendTab", "Salvato: %1").arg(QDir::toNativeSeparators(path)));
    } else {
        m_exportNote->setText(error);
        emit exportFailed(error);
    }
    // The accessible name follows the note, so the outcome is read out as well as shown.
    m_exportNote->setAccessibleName(m_exportNote->text());
}

} // namespace calorvue
