#pragma once
#include "core/ProgramFolder.h"

#include <QGroupBox>
#include <QPointer>
#include <QThread>

class QLabel;
class QLineEdit;
class QPushButton;

namespace calorvue {

// IMPOSTAZIONI's "Archivio": where the runs are kept (an SQLite file or a
// PostgreSQL URI, calorvue.ini group "archive", key "url"; empty for the
// program folder's own file) and "PROVA", which says what is there. A password
// is never kept nor shown: one typed into a URI is taken out at once, and the
// line says where it belongs (~/.pgpass).
class ArchiveSettingBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit ArchiveSettingBox(QWidget *parent = nullptr);
    ~ArchiveSettingBox() override;

    void load(const ProgramFolder &folder);
    bool save(const ProgramFolder &folder, QString *error) const;
    // PROVA: tries the location in the line on a thread of its own; the
    // answer comes within the archive's 5 s limit.
    void probe();
    bool probing() const { return m_probe != nullptr; }

    QLineEdit *txtArchivio() const { return m_url; }
    QPushButton *cmdProva() const { return m_test; }
    QLabel *lblEsito() const { return m_result; }

signals:
    void probed(bool ok, const QString &text);

private:
    void stripPassword();
    void showResult(bool ok, const QString &text);

    QLineEdit *m_url;
    QPushButton *m_test;
    QLabel *m_result;
    QPointer<QThread> m_probe;
};

} // namespace calorvue
