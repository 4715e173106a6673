/*
 * Paints each state's picture as a coloured disc on a white square and saves it as a BMP under the
 * shared folder, making its directory first, with one result for the whole set.
 */
#include "FigurasDosEstados.h"

#include "Caminhos.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace FigurasDosEstados {

namespace {

// A grid row is 250 twips high: the picture fits it with a margin.
constexpr int Lado = 14;

bool desenharUma(const QString& arquivo, const QColor& cor)
{
    QImage imagem(Lado, Lado, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(cor.darker(150));
    pintor.setBrush(cor);
    pintor.drawEllipse(QRectF(1.5, 1.5, Lado - 3, Lado - 3));
    // Painting ends here so that the image is complete and released before it is saved.
    pintor.end();
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    return imagem.save(arquivo, "BMP");
}

}  // namespace

bool desenhar(const QString& pastaCompartilhada)
{
    const struct {
        const char* caminho;
        QColor cor;
    } figuras[] = {
        {"\\Imagens\\amarelo.bmp", QColor(240, 200, 0)},
        {"\\Imagens\\verde.bmp", QColor(0, 170, 60)},
        {"\\Imagens\\vermelho.bmp", QColor(210, 30, 30)},
    };
    bool todas = true;
    // The drawing call stands left of the && so that one failed picture does not keep the next
    // ones from being drawn.
    for (const auto& f : figuras)
        todas = desenharUma(Caminhos::juntar(pastaCompartilhada, QLatin1String(f.caminho)), f.cor) && todas;
    return todas;
}

}  // namespace FigurasDosEstados
