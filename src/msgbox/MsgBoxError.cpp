#include "msgbox/MsgBoxError.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace calorvue {

void ShowMsgBoxError(QWidget *owner, const QString &sMsgTextError)
{
    QDialog box(owner);
    box.setWindowTitle(QStringLiteral("ERROR!"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(&box);
    auto *text =
        new QLabel(QString(sMsgTextError).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), &box);
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    auto *ok = new QPushButton(QStringLiteral("Ok"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignLeft);
    QApplication::beep();
    box.exec();
}

} // namespace calorvue
