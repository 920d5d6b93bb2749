/*
 * Offers a new program folder, once, the two things it may lack: an offset file of zeros and a
 * first thermocouple configuration. offer() reads and sets a flag in the program ini before asking
 * anything. It then asks about dati/offset.tcr only when that file is absent, and about a
 * configuration only when the listing is readable and empty. Every question goes through ask(),
 * which prefers the Asker given at construction over a modal Yes/No box. A yes to the offsets runs
 * writeZeroOffsets; a yes to the configuration opens the configuration editor on a new
 * configuration.
 */
#include "app/FirstStart.h"

#include "app/CfgPage.h"
#include "app/frmMain.h"
#include "core/AppVersion.h"
#include "files/CfgFile.h"
#include "files/OffsetFileWriter.h"
#include "files/ProgramIni.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace calorvue {

namespace {
// offer() reads and sets this key; once it is true, offer() returns false at once without checking
// or asking anything.
const QString kOfferedKey = QStringLiteral("firststart/offered");
} // namespace

FirstStart::FirstStart(frmMain &window, Asker ask) : m_window(window), m_ask(std::move(ask)) {}

QString FirstStart::offsetsQuestion()
{
    return QCoreApplication::translate(
        "FirstStart", "Il file degli offset (dati/offset.tcr) non esiste: senza, LEGGI TC non parte.\r\n"
                      "Scriverne uno con tutti gli offset a zero?\r\n"
                      "Le letture non saranno corrette finché non si fa una calibrazione "
                      "(CALIBRAZIONE, da una stasi a temperatura nota).");
}

QString FirstStart::configurationQuestion()
{
    return QCoreApplication::translate("FirstStart",
                                       "Non c'è ancora nessuna configurazione delle termocoppie.\r\n"
                                       "Crearne una ora con l'editor delle configurazioni?");
}

bool FirstStart::ask(const QString &question)
{
    // An Asker given at construction replaces the question box entirely, so a caller can answer
    // without any window being shown.
    if (m_ask)
        return m_ask(question);
    QMessageBox box(QMessageBox::Question, AppTitle(), question, QMessageBox::Yes | QMessageBox::No,
                    &m_window);
    // Yes is the default button, so Enter accepts the offer.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool FirstStart::offer()
{
    const ProgramFolder &folder = m_window.folder();
    {
        const std::unique_ptr<QSettings> ini = openProgramIni(folder);
        if (ini->value(kOfferedKey).toBool())
            return false;
        // Once: remembered before asking, so that a program closed during the
        // questions does not ask them again.
        ini->setValue(kOfferedKey, true);
        ini->sync();
    }
    const QString offsetPath = folder.file(QStringLiteral("dati/offset.tcr"));
    // Only a missing file: a damaged one is never replaced without the
    // operator opening it himself.
    if (!QFileInfo::exists(offsetPath) && ask(offsetsQuestion()))
        writeZeroOffsets();
    // A listing that could not be read is treated as neither empty nor full, so no configuration
    // question is asked then.
    const FileResult<CfgListing> listing = ListCfgFiles(folder);
    if (listing && listing->names.isEmpty() && ask(configurationQuestion())) {
        // The CONFIGURAZIONE command is clicked first, as the operator would click it, and only
        // then is newCfg called on the configuration page.
        m_window.cmdConfigurazione()->click();
        m_window.cfgPage()->newCfg();
    }
    return true;
}

void FirstStart::writeZeroOffsets()
{
    // Every channel in the table is zero. saveOffsetFile is given the current time and may fill
    // backup and why; only why is used, in the error message.
    ChannelTable<double> zeros;
    zeros.fill(0);
    QString backup, why;
    const QString path = m_window.folder().file(QStringLiteral("dati/offset.tcr"));
    if (saveOffsetFile(path, zeros, QDateTime::currentDateTime(), &backup, &why))
        m_window.GUI_ShowMessage_Normal(
            QCoreApplication::translate("FirstStart", "Offset a zero scritti in dati/offset.tcr: letture non "
                                                      "corrette fino a una calibrazione"));
    else
        m_window.GUI_ShowMessage_Error(QCoreApplication::translate("FirstStart", "Offset non scritti: ") +
                                       why);
}

} // namespace calorvue
