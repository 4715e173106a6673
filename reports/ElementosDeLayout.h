#pragma once

#include "Layout.h"

// Building blocks of the layouts: controls in twips and the common page
// header, so that a layout reads as its list of sections and columns.
namespace el {

constexpr int Linha = 240;  // one line of 8-point text

Controle rotulo(const QString& nome, const QString& texto, int x, int y, int largura,
                Alinhamento a = Alinhamento::Esquerda);
Controle campo(const QString& nome, int x, int y, int largura, Alinhamento a = Alinhamento::Esquerda,
               const QString& padrao = {});
Controle soma(const QString& nome, const QString& coluna, int x, int y, int largura, const QString& padrao = {});
Controle contagem(const QString& nome, int x, int y, int largura);
Controle linha(const QString& nome, int x, int y, int largura, int altura = 0);
Controle caixa(const QString& nome, int x, int y, int largura, int altura);
Controle faixa(const QString& nome, int x, int y, int largura, int altura, const QColor& cor = QColor(0xC0, 0xC0, 0xC0));
Controle imagem(const QString& nome, int x, int y, int largura, int altura);

Secao secao(Secao::Tipo tipo, const QString& nome, int altura, QList<Controle> controles = {});

// The common page header: logo, company name, grey band, title and
// "%d %t - PÁGINA: %p DE %P ", then, for a shift's listing, the cashier, the
// opening day and the sequence. Returns the height its own part takes; the
// report's column captions follow below it.
int cabecalhoPadrao(Secao& pagina, bool comTurno);

}  // namespace el
