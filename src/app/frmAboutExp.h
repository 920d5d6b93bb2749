#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace calorvue {

// The About dialog: product name, version, last update, copyright, company and
// contacts under the maker's banner. Closes by OK (also Enter) and by Escape
// on its release; changes nothing of the program.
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

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QLabel *m_productName;
    QLabel *m_version;
    QLabel *m_comments;
    QLabel *m_copyright;
    QLabel *m_company;
    QLabel *m_email;
    QLabel *m_web;
    QPushButton *m_ok;
};

} // namespace calorvue
