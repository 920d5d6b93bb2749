#pragma once
#include <QPointer>
#include <QWidget>

class QPushButton;

namespace calorvue {

// A window of its own for a chart that wants a big screen: it holds the
// widget handed to it (the very panel of the tab, so it goes on being fed as
// the tab is), can be resized and shown full screen ("SCHERMO INTERO", F11;
// Esc leaves full screen), and hands the widget back when closed
// ("RIPORTA NELLA SCHEDA" or the window's own close).
class TrendWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TrendWindow(const QString &title, QWidget *parent = nullptr);

    // Takes the widget in; it leaves again with takeContent() or on close.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

    QPushButton *fullScreenButton() const { return m_fullScreen; }
    QPushButton *backButton() const { return m_back; }

    void toggleFullScreen();

signals:
    // The window closed: the content is to be taken back (it is still a child here).
    void closing(QWidget *content);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showState();

    QPointer<QWidget> m_content;
    QPushButton *m_fullScreen = nullptr;
    QPushButton *m_back = nullptr;
};

} // namespace calorvue
