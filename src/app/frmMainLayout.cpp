// The main window's controls, laid out from the layout tables (twips / 15 =
// pixels): title strip on top, message bar and status bar docked at the
// bottom, command panels on the right, the page area filling the rest.
#include "app/Artwork.h"
#include "app/CfgPage.h"
#include "app/MessageBarLooks.h"
#include "app/PanelParts.h"
#include "app/SettingsPage.h"
#include "app/StatusInfoBar.h"
#include "app/frmMain.h"
#include "core/AppVersion.h"
#include "ui/Frame3D.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QToolButton>

namespace calorvue {

namespace {
// Sizes in twips, converted by twips(): 600 gives a 40 px title strip, 375 a 25 px status bar, 435
// a 29 px message bar and 1875 a 125 px command column.
constexpr int kTitleHeight = 600;
constexpr int kStatusHeight = 375;
constexpr int kMsgHeight = 435;
constexpr int kCommandWidth = 1875;

void paintBackground(QWidget *w, quint32 rgb)
{
    // Without auto-fill the palette's Window colour would not be painted behind the child widgets.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, storedColor(storedFromRgb(rgb)));
    w->setPalette(pal);
}
} // namespace

void frmMain::buildShell()
{
    setObjectName(QStringLiteral("frmMain"));
    setFont(uiFont(QStringLiteral("Tahoma"), 8.25));
    // The icon carries two pixmaps so the platform can pick the size it needs.
    QIcon icon(programIcon());
    icon.addPixmap(programIcon64());
    setWindowIcon(icon);

    m_title = new QWidget(this);
    m_title->setObjectName(QStringLiteral("picPanelTitle"));
    paintBackground(m_title, 0x000080);
    m_titleFrame = new Frame3D(m_title);
    m_titleFrame->setObjectName(QStringLiteral("Frame3D2"));
    m_titleFrame->setBordertype(1);
    m_titleFrame->setBevelwidth(3);
    m_titleFrame->setCaptionalignment(4);
    m_titleFrame->setBackcolor(storedFromRgb(0xC0C0C0));
    m_titleFrame->setFillcolor(storedFromRgb(0xC0C0C0));
    m_titleFrame->setForecolor(storedFromRgb(0x000080));
    m_titleFrame->setFont(uiFont(QStringLiteral("Verdana"), 15.75));
    m_titleFrame->setCaption(QStringLiteral("Calorvue"));

    m_imgAbout = new QToolButton(m_title);
    m_imgAbout->setObjectName(QStringLiteral("imgAbout"));
    m_imgAbout->setIcon(QIcon(aboutPicture()));
    m_imgAbout->setIconSize(QSize(32, 32));
    m_imgAbout->setAutoRaise(true);
    m_imgAbout->setCursor(Qt::PointingHandCursor);
    m_imgAbout->setFocusPolicy(Qt::NoFocus);
    m_imgAbout->setToolTip(QCoreApplication::translate("frmMain", "Informazioni su ") + AppTitle());
    m_imgAbout->setAccessibleName(m_imgAbout->toolTip());
    connect(m_imgAbout, &QToolButton::clicked, this, &frmMain::imgAbout_Click);

    m_pageArea = new QWidget(this);
    m_pageArea->setObjectName(QStringLiteral("picPanelBack"));

    // The page reports errors through this window and yields through its pump. The name lambda
    // reads m_state each time it is called, so it gives the name currently in force, not the one
    // at construction.
    m_cfgPage = new CfgPage(m_folder, *this, m_pump, m_pageArea);
    m_cfgPage->hide();
    m_cfgPage->setNameInForce([this] { return m_state.Settings.Cfg.Name; });
    m_settingsPage = new SettingsPage(m_pageArea);
    m_settingsPage->hide();

    m_pageLeggiTC = new QWidget(m_pageArea);
    m_pageLeggiTC->setObjectName(QStringLiteral("picPanelLeggiTC"));
    // twipsRect(60, 75, 9855, 7035) puts the reading page at 4, 5 px in the page area, 657 x 469
    // px.
    m_pageLeggiTC->setGeometry(twipsRect(60, 75, 9855, 7035));
    m_leggiTCHeader = addPageHeader(m_pageLeggiTC, QStringLiteral("fra3DLeggiTC"),
                                    QCoreApplication::translate("frmMain", "LEGGI TC"), 9855, 0xE7BCA0);
    m_readingBody = new QWidget(m_pageLeggiTC);
    m_readingBody->setObjectName(QStringLiteral("picLeggiTCBody"));
    // The body starts below the 555-twip header (37 px) and fills the rest, 469 - 37 = 432 px
    // high.
    m_readingBody->setGeometry(0, twips(555), twips(9855), twips(7035) - twips(555));
    // Stays hidden until showPage(Page::LeggiTC).
    m_pageLeggiTC->hide();

    buildCommandPanels();

    m_msgBar = new Frame3D(this);
    InitMessageBar(*m_msgBar);
    m_msgBar->setAccessibleDescription(QCoreApplication::translate("frmMain", "Barra dei messaggi"));

    m_stbInfo = new StatusInfoBar(this);
    connect(m_stbInfo, &StatusInfoBar::panelDoubleClicked, this, &frmMain::stbInfo_PanelDblClick);

    layoutShell();
}

void frmMain::buildCommandPanels()
{
    struct CommandRow
    {
        int panel;
        Cmd cmd;
        const char *name;
        const char *caption;
        int top;
        quint32 colour;
    };
    // Each row gives the panel index (0 main, 1 confirm, 2 reading), the top in twips and the
    // frame colour; for example, ESCI and FINE LETTURA both sit at 6540 twips, 436 px, in their
    // own panels.
    static const CommandRow kRows[] = {
        {0, CmdConfigurazione, "cmdConfigurazione", QT_TRANSLATE_NOOP("frmMain", "CONFIGURAZIONE"), 60,
         0xB3C697},
        {0, CmdImpostazioni, "cmdImpostazioni", QT_TRANSLATE_NOOP("frmMain", "IMPOSTAZIONI"), 780, 0xF4D07B},
        {0, CmdLetturaTC, "cmdLetturaTC", QT_TRANSLATE_NOOP("frmMain", "LEGGI   TC"), 1620, 0xE7BCA0},
        {0, CmdApriRegistrazione, "cmdApriRegistrazione", QT_TRANSLATE_NOOP("frmMain", "APRI REGISTRAZIONE"),
         2460, 0xE7BCA0},
        {0, CmdEsci, "cmdEsci", QT_TRANSLATE_NOOP("frmMain", "ESCI"), 6540, 0xA4C0DB},
        {1, CmdConferma, "cmdConferma", QT_TRANSLATE_NOOP("frmMain", "CONFERMA"), 60, 0x00C000},
        {1, CmdAnnulla, "cmdAnnulla", QT_TRANSLATE_NOOP("frmMain", "ANNULLA"), 780, 0xC00000},
        {2, CmdStartRec, "cmdStartRec", QT_TRANSLATE_NOOP("frmMain", "AVVIA REGISTRAZIONE"), 60, 0x00C000},
        {2, CmdStopRec, "cmdStopRec", QT_TRANSLATE_NOOP("frmMain", "FERMA REGISTRAZIONE"), 780, 0xC00000},
        {2, CmdConfronta, "cmdConfronta", QT_TRANSLATE_NOOP("frmMain", "CONFRONTA"), 1620, 0xE7BCA0},
        {2, CmdRapporto, "cmdRapporto", QT_TRANSLATE_NOOP("frmMain", "RAPPORTO"), 2460, 0xE7BCA0},
        {2, CmdCalibrazione, "cmdCalibrazione", QT_TRANSLATE_NOOP("frmMain", "CALIBRAZIONE"), 4140, 0xE7BCA0},
        {2, CmdFineLettura, "cmdFineLettura", QT_TRANSLATE_NOOP("frmMain", "FINE LETTURA"), 6540, 0xE7BCA0},
    };
    // The count of 3 matches m_panels; only PanelMain starts visible.
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("picPanelCommands%1").arg(i));
        paintBackground(panel, 0x808080);
        panel->setVisible(i == PanelMain);
        m_panels[size_t(i)] = panel;
    }
    // Every button at x 60 and its row's top; its frame's border fills the 60 twips round it.
    for (const CommandRow &row : kRows) {
        // Every Cmd value below CmdCount appears once in kRows, so all 13 entries of m_cmd are
        // filled before they are used below.
        m_cmd[row.cmd] =
            addFramedButton(m_panels[size_t(row.panel)], QString::fromLatin1(row.name),
                            QCoreApplication::translate("frmMain", row.caption), 60, row.top, row.colour);
    }
    // Stop recording starts disabled, since no recording can be running yet.
    m_cmd[CmdStopRec]->setEnabled(false);
    // A replay's own commands: shown only while a recording is replayed.
    m_cmd[CmdConfronta]->setAccessibleDescription(QCoreApplication::translate(
        "frmMain", "Apre una registrazione di riferimento da confrontare con quella in riproduzione"));
    m_cmd[CmdRapporto]->setAccessibleDescription(QCoreApplication::translate(
        "frmMain", "Salva il rapporto della registrazione in riproduzione in PDF e JSON"));
    m_cmd[CmdCalibrazione]->setAccessibleDescription(QCoreApplication::translate(
        "frmMain", "Calcola i nuovi offset dalla registrazione di una stasi a temperatura nota"));
    // Their frames stay hidden until showReplayCommands(true).
    for (Cmd cmd : {CmdConfronta, CmdRapporto, CmdCalibrazione})
        m_cmd[cmd]->parentWidget()->hide();

    // Configuration, settings, confirm, cancel and exit are handled by this window; the other
    // eight commands are only forwarded as signals for the session control.
    connect(m_cmd[CmdConfigurazione], &QPushButton::clicked, this, &frmMain::cmdConfigurazione_Click);
    connect(m_cmd[CmdImpostazioni], &QPushButton::clicked, this, &frmMain::cmdImpostazioni_Click);
    connect(m_cmd[CmdLetturaTC], &QPushButton::clicked, this, &frmMain::letturaTCClicked);
    connect(m_cmd[CmdEsci], &QPushButton::clicked, this, &frmMain::cmdEsci_Click);
    connect(m_cmd[CmdApriRegistrazione], &QPushButton::clicked, this, &frmMain::apriRegistrazioneClicked);
    connect(m_cmd[CmdConferma], &QPushButton::clicked, this, &frmMain::cmdConferma_Click);
    connect(m_cmd[CmdAnnulla], &QPushButton::clicked, this, &frmMain::cmdAnnulla_Click);
    connect(m_cmd[CmdStartRec], &QPushButton::clicked, this, &frmMain::startRecClicked);
    connect(m_cmd[CmdStopRec], &QPushButton::clicked, this, &frmMain::stopRecClicked);
    connect(m_cmd[CmdFineLettura], &QPushButton::clicked, this, &frmMain::fineLetturaClicked);
    connect(m_cmd[CmdConfronta], &QPushButton::clicked, this, &frmMain::confrontaClicked);
    connect(m_cmd[CmdRapporto], &QPushButton::clicked, this, &frmMain::rapportoClicked);
    connect(m_cmd[CmdCalibrazione], &QPushButton::clicked, this, &frmMain::calibrazioneClicked);
}

void frmMain::layoutShell()
{
    // Returns while buildShell has not yet run; m_title is tested because it is the first control
    // buildShell creates.
    if (!m_title)
        return;
    const int w = width();
    const int h = height();
    const int titleH = twips(kTitleHeight);
    const int statusH = twips(kStatusHeight);
    const int msgH = twips(kMsgHeight);
    const int commandW = twips(kCommandWidth);
    // For example, a client area of 800 x 560 gives 560 - 40 - 29 - 25 = 466 px for the pages and
    // panels; the maximum with 0 keeps heights from going negative in a tiny window.
    const int middleH = qMax(0, h - titleH - msgH - statusH);

    m_title->setGeometry(0, 0, w, titleH);
    // The 34 px about button ends 4 px from the right edge and is centred in the strip: (40 - 34)
    // / 2 = 3.
    m_imgAbout->setGeometry(w - 32 - 6, (titleH - 34) / 2, 34, 34);
    // Inset 4 px and ending 10 px before the about button; at w = 800 the frame is 748 px wide and
    // ends at 752, with the button at 762.
    m_titleFrame->setGeometry(4, 4, qMax(0, w - 8 - 34 - 10), titleH - 8);
    m_pageArea->setGeometry(0, titleH, qMax(0, w - commandW), middleH);
    // All three panels share one rectangle; showCommandPanel decides which one shows.
    for (QWidget *panel : m_panels)
        panel->setGeometry(w - commandW, titleH, commandW, middleH);
    // The message bar sits directly above the status bar, both full width.
    m_msgBar->setGeometry(0, h - statusH - msgH, w, msgH);
    m_stbInfo->setGeometry(0, h - statusH, w, statusH);
    // The pages stay centred should the window system change the client size.
    centreInParent(m_cfgPage);
    centreInParent(m_settingsPage);
}

} // namespace calorvue
