#include "Retrato.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

namespace teste {

void fotografar(QWidget& tela, const QString& nome)
{
    const QString destino = qEnvironmentVariable("VEXO_TELAS");
    if (destino.isEmpty())
        return;
    QWidget& janela = *tela.window();
    QTest::qWait(100);
    const QRect moldura = janela.frameGeometry();
    const QPixmap retrato = QGuiApplication::platformName() == QLatin1String("xcb")
                                ? janela.screen()->grabWindow(0, moldura.x(), moldura.y(), moldura.width(),
                                                              moldura.height())
                                : janela.grab();
    retrato.save(destino + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

}  // namespace teste
