#include "ui/Frame3D.h"

#include <QApplication>
#include <QMainWindow>

// Placeholder shell until the main window lands: the program folder is the
// executable's folder.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Calorvue - Ver. 1.0.0"));
    w.setFixedSize(800, 600);
    auto *title = new calorvue::Frame3D(&w);
    title->setCaption(QStringLiteral("Calorvue"));
    w.setCentralWidget(title);
    w.show();
    return app.exec();
}
