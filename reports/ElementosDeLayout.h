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
// The standard header's title, which a long name runs past its line,
// wrapped onto a second one across the page; what stood below it moves
// down a line.
void tituloEmDuasLinhas(Layout& l);

// The formats of money, quantities, prices and codes most listings use.
inline const QString Dinheiro = QStringLiteral("###,###,##0.00");
inline const QString Quantidade = QStringLiteral("###,###,##0.0##");
inline const QString Preco = QStringLiteral("###,###,##0.000");
inline const QString Numero = QStringLiteral("###,###,##0");

// A column: its caption (a second caption line after "|"), its field (none:
// a caption over fields of other sections, or an empty ruled box to write
// in by hand) and its place.
struct Coluna {
    QString legenda;
    QString campo;
    int x;
    int largura;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    QString formato = {};
    bool caixaVazia = false;
};

// The coupon's five columns on the right of the credit-coupon listings.
inline const QList<Coluna> ColunasDoCupom = {{"IMP.", "No_Impressora", 4500, 500, Alinhamento::Direita},
                                             {"CUPOM", "No_CupomFiscal", 5050, 900, Alinhamento::Direita, "000,000"},
                                             {"DATA", "Dt_Emissao", 6000, 1100, Alinhamento::Direita, "dd/MM/yyyy"},
                                             {"HODOMETRO", "No_Km", 7150, 1250, Alinhamento::Direita, "0"},
                                             {"VALOR", "Vl_TotalLiquido", 8450, 1750, Alinhamento::Direita, Dinheiro}};
// A "-" under each of these columns, at the section's top.
QList<Controle> tracosSob(const QList<Coluna>& colunas);

Controle negrito(Controle c);
Controle emCaixa(Controle c);
// A layout with the common header and these column captions, its detail
// the columns' fields.
Layout listagem(const QString& nome, const QString& comando, bool comTurno, const QList<Coluna>& colunas);
// A centred legend on every page's footer.
void legendaDaPagina(Layout& l, const QString& nome, const QString& texto);
// The legend of the stock movement kinds.
void legendaDosTipos(Layout& l);
// "-" centred under each column, for a group header.
QList<Controle> tracos(const QList<Coluna>& colunas);
// Group sections around the detail (its header first).
void grupo(Layout& l, QList<Controle> cabecalho, QList<Controle> rodape, int alturaDoCabecalho = Linha + 60);
// The report footer, kept together.
void rodape(Layout& l, QList<Controle> controles, int altura = Linha + 120);
// A shaded group box holding these controls.
QList<Controle> faixaDoGrupo(QList<Controle> controles);
// A bold caption and a bold sum, right-aligned.
Controle total(const QString& nome, const QString& texto, int x, int largura, int y = 30);
Controle somaEm(const QString& nome, const QString& coluna, int x, int largura, const QString& padrao, int y = 30);

}  // namespace el
