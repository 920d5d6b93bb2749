#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace calorvue {

// The About dialog: product name, version, last update, copyright, company and
// contacts under the maker's banner. Closes by OK (also Enter) and by Escape
// on the release of its press; changes nothing of the program.
class frmAboutExp : public QDialog
{
    Q_OBJECT
public:
    explicit frmAboutExp(QWidget *parent = nullptr);

    QLabel *lblProductName() const { return m_productName; }
    QLabel *lblVersion() const { return m_version; }
    QLabel *lblComments() const { return m_comments; }
    QLabel *lblLegalCopyright() const { return m_copyright; }
    QLabel *lblCompanyName() const { return m_company; }
    QLabel *lblEMail() const { return m_email; }
    QLabel *lblWebLink() const { return m_web; }
    QPushButton *cmdOK() const { return m_ok; }

    static QString supportEMailText();
    static QString webLinkText();

    // How long a release of Escape waits for the press of a repeat pair.
    static constexpr int kRepeatPairMs = 60;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void escapeReleased();

    QLabel *m_productName;
    QLabel *m_version;
    QLabel *m_comments;
    QLabel *m_copyright;
    QLabel *m_company;
    QLabel *m_email;
    QLabel *m_web;
    QPushButton *m_ok;
    bool m_escapeHeld = false;
    QTimer m_escapeRelease;
};

} // namespace calorvue
