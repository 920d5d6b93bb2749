#include "views/TrendTab.h"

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
    m_exportPng = new QPushButton(QStringLiteral("ESPORTA PNG"), this);
    m_exportPng->setObjectName(QStringLiteral("cmdTrendExportPng"));
    m_exportPng->setAccessibleDescription(QStringLiteral("Salva il grafico come appare in un'immagine PNG"));
    m_exportSvg = new QPushButton(QStringLiteral("ESPORTA SVG"), this);
    m_exportSvg->setObjectName(QStringLiteral("cmdTrendExportSvg"));
    m_exportSvg->setAccessibleDescription(QStringLiteral("Salva il grafico come appare in un disegno SVG"));
    m_exportNote = new QLabel(this);
    m_exportNote->setObjectName(QStringLiteral("lblTrendExport"));

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_exportPng);
    commands->addWidget(m_exportSvg);
    commands->addWidget(m_exportNote, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_referenceNote);
    layout->addWidget(m_panel, 1);
    layout->addLayout(commands);

    m_choosePath = [this](const QString &proposed, const QString &filter) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Esporta il grafico"), proposed, filter);
    };
    connect(m_exportPng, &QPushButton::clicked, this,
            [this] { exportAs(QStringLiteral("png"), QStringLiteral("Immagine PNG (*.png)")); });
    connect(m_exportSvg, &QPushButton::clicked, this,
            [this] { exportAs(QStringLiteral("svg"), QStringLiteral("Disegno SVG (*.svg)")); });
}

void TrendTab::setConfiguration(const CfgInfo &cfg)
{
    for (int ch = 1; ch <= kChannelCount; ++ch)
        m_panel->setChannelInUse(ch, cfg.InUse[ch]);
}

void TrendTab::setChannelColor(int channel, const QColor &color)
{
    m_panel->setChannelColor(channel, color);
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

void TrendTab::setExportPlace(const QString &folder, const QString &baseName)
{
    m_exportFolder = folder;
    if (!baseName.isEmpty())
        m_exportBase = baseName;
}

bool TrendTab::exportTo(const QString &path, QString *error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return m_panel->exportSvg(path, error);
    return m_panel->exportPng(path, error);
}

void TrendTab::exportAs(const QString &suffix, const QString &filter)
{
    const QString proposed = QDir(m_exportFolder).filePath(m_exportBase + QLatin1Char('.') + suffix);
    QString path = m_choosePath(proposed, filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    QString error;
    // The button decides the format, whatever name the operator typed.
    const bool ok =
        suffix == QLatin1String("svg") ? m_panel->exportSvg(path, &error) : m_panel->exportPng(path, &error);
    if (ok) {
        m_exportNote->setText(QStringLiteral("Salvato: %1").arg(QDir::toNativeSeparators(path)));
    } else {
        m_exportNote->setText(error);
        emit exportFailed(error);
    }
    m_exportNote->setAccessibleName(m_exportNote->text());
}

} // namespace calorvue
