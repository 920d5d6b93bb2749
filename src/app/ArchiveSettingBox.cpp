/*
 * Builds the archive group box of the settings: a location line, a PROVA button and a result
 * label. load and save move the location between the program folder's ini file and the line,
 * passing it through archive::withoutPassword both ways. probe runs archive::probeArchive on a
 * QThread held in m_probe, one at a time, and reports through showResult and the probed signal
 * once the thread finishes. The destructor waits for a probe still running.
 */
#include "app/ArchiveSettingBox.h"

#include "archive/ArchiveLocation.h"
#include "archive/ArchiveProbe.h"
#include "files/ProgramIni.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <memory>

namespace calorvue {

namespace {
// The one ini key that load reads and that save writes or removes.
const QString kKey = QStringLiteral("archive/url");
} // namespace

ArchiveSettingBox::ArchiveSettingBox(QWidget *parent)
    : QGroupBox(QCoreApplication::translate("ArchiveSettingBox", "Archivio"), parent)
{
    setObjectName(QStringLiteral("FrameArchivio"));
    setFont(uiFont(QStringLiteral("Tahoma"), 9.75, true));
    auto *label = new QLabel(QCoreApplication::translate("ArchiveSettingBox", "Posizione:"), this);
    label->setObjectName(QStringLiteral("lblArchivio"));
    label->setFont(uiFont(QStringLiteral("Tahoma"), 9.75));
    label->move(twips(180), twips(420));
    label->adjustSize();
    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("txtArchivio"));
    m_url->setGeometry(twipsRect(1980, 360, 3855, 375));
    m_url->setFont(uiFont(QStringLiteral("Tahoma"), 9.75));
    m_url->setAccessibleName(QCoreApplication::translate("ArchiveSettingBox", "Posizione dell'archivio"));
    m_url->setAccessibleDescription(QCoreApplication::translate(
        "ArchiveSettingBox",
        "sqlite:PERCORSO oppure postgresql://UTENTE@HOST:PORTA/DB; vuota: l'archivio della "
        "cartella del programma. La password va in ~/.pgpass, non qui"));
    m_url->setToolTip(m_url->accessibleDescription());
    label->setBuddy(m_url);
    m_test = new QPushButton(QCoreApplication::translate("ArchiveSettingBox", "PROVA"), this);
    m_test->setObjectName(QStringLiteral("cmdProvaArchivio"));
    m_test->setGeometry(twipsRect(5940, 345, 975, 405));
    m_test->setFont(uiFont(QStringLiteral("Tahoma"), 8.25, true));
    m_test->setAutoDefault(false);
    m_test->setAccessibleDescription(QCoreApplication::translate(
        "ArchiveSettingBox", "Apre l'archivio indicato e dice quante prove contiene"));
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("lblEsitoArchivio"));
    m_result->setFont(uiFont(QStringLiteral("Tahoma"), 8.25));
    m_result->setGeometry(twipsRect(180, 780, 6735, 270));
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(m_test, &QPushButton::clicked, this, &ArchiveSettingBox::probe);
    // editingFinished comes on Return or when the line loses focus, so a typed password leaves the
    // line as soon as the operator moves on.
    connect(m_url, &QLineEdit::editingFinished, this, &ArchiveSettingBox::stripPassword);
}

ArchiveSettingBox::~ArchiveSettingBox()
{
    // A probe still waiting on a server ends within its own limit.
    if (m_probe) {
        // Blocks until the worker returns, then deletes the thread here, because the finished
        // handler that would call deleteLater never runs for a box being destroyed.
        m_probe->wait();
        delete m_probe.data();
    }
}

void ArchiveSettingBox::load(const ProgramFolder &folder)
{
    m_url->setText(archive::withoutPassword(openProgramIni(folder)->value(kKey).toString().trimmed()));
    // The placeholder shows the default location, which probe tries when the line is empty.
    m_url->setPlaceholderText(archive::defaultArchiveUrl(folder));
    showResult(true, QString());
}

bool ArchiveSettingBox::save(const ProgramFolder &folder, QString *error) const
{
    const QString url = archive::withoutPassword(m_url->text().trimmed());
    std::unique_ptr<QSettings> ini = openProgramIni(folder);
    // An empty line removes the key rather than storing an empty value, so the default location
    // applies again.
    if (url.isEmpty())
        ini->remove(kKey);
    else
        ini->setValue(kKey, url);
    ini->sync();
    // sync writes at once so that a failed write shows in status; on failure error receives the
    // ini file's path, so callers must pass a non-null error.
    if (ini->status() != QSettings::NoError) {
        *error = programIniPath(folder);
        return false;
    }
    return true;
}

void ArchiveSettingBox::stripPassword()
{
    const QString text = m_url->text().trimmed();
    const QString stripped = archive::withoutPassword(text);
    // Text with no password leaves the line and the shown result alone.
    if (stripped == text)
        return;
    m_url->setText(stripped);
    showResult(false, QCoreApplication::translate("ArchiveSettingBox",
                                                  "La password non si scrive qui: va nel file ~/.pgpass "
                                                  "(HOST:PORTA:DB:UTENTE:PASSWORD, permessi 0600)"));
}

void ArchiveSettingBox::probe()
{
    // A click while a probe is pending is ignored.
    if (m_probe)
        return;
    stripPassword();
    const QString url =
        m_url->text().trimmed().isEmpty() ? m_url->placeholderText() : m_url->text().trimmed();
    // Shared by the worker, which fills it, and the finished handler, which reads it; the shared
    // pointer keeps it alive for whichever ends last.
    auto answer = std::make_shared<archive::ArchiveProbe>();
    m_test->setEnabled(false);
    showResult(true, QCoreApplication::translate("ArchiveSettingBox", "Prova in corso..."));
    m_probe = QThread::create([url, answer] { *answer = archive::probeArchive(url); });
    // With this as context, the handler runs in this object's thread after the worker returns;
    // clearing m_probe at once makes probing() false and lets PROVA start a new probe.
    connect(m_probe, &QThread::finished, this, [this, answer] {
        m_probe->deleteLater();
        m_probe = nullptr;
        m_test->setEnabled(true);
        showResult(answer->ok, answer->text);
        emit probed(answer->ok, answer->text);
    });
    m_probe->start();
}

void ArchiveSettingBox::showResult(bool ok, const QString &text)
{
    QPalette pal = m_result->palette();
    pal.setColor(QPalette::WindowText, ok ? QColor(0, 0, 128) : QColor(192, 0, 0));
    m_result->setPalette(pal);
    // Elided in the middle, so both ends of a long URL or message stay visible; the tooltip keeps
    // the whole text.
    m_result->setText(m_result->fontMetrics().elidedText(text, Qt::ElideMiddle, m_result->width()));
    m_result->setToolTip(text);
    m_result->setAccessibleName(
        text.isEmpty() ? QCoreApplication::translate("ArchiveSettingBox", "Esito della prova") : text);
}

} // namespace calorvue
