#include "TintaDaPagina.h"

#include <gtest/gtest.h>

namespace {

ItemDePagina texto(const QString& t, Alinhamento a, int altura)
{
    ItemDePagina i;
    i.controle = QStringLiteral("Nm_Pessoa");
    i.area = QRect(1000, 1000, 2000, altura);
    i.texto = t;
    i.alinhamento = a;
    i.fonte = Fonte{QStringLiteral("Arial"), 8, false};
    return i;
}

const QString Longo = QStringLiteral("AUTO POSTO IRMAOS FERREIRA DE OLIVEIRA COMERCIO DE COMBUSTIVEIS LTDA");

// A text longer than its box of one line stays on that line, inside the
// box, cut at the edge it runs into; a short one is drawn whole; a box of
// three lines and a bit takes three whole lines.
TEST(RenderizadorTest, TextoDentroDaCaixaCortadoNaBorda)
{
    struct Caso {
        const char* nome;
        QString texto;
        Alinhamento alinhamento;
        bool chegaNaEsquerda, chegaNaDireita;
        int altura = 240;
        int linhas = 1;
    };
    const Caso casos[] = {
        {"longo à esquerda", Longo, Alinhamento::Esquerda, true, true},
        {"longo à direita", Longo, Alinhamento::Direita, true, true},
        {"longo ao centro", Longo, Alinhamento::Centro, true, true},
        {"curto à esquerda", QStringLiteral("MARIA"), Alinhamento::Esquerda, true, false},
        {"curto à direita", QStringLiteral("1.234,50"), Alinhamento::Direita, false, true},
        {"longo em três linhas", Longo + u' ' + Longo, Alinhamento::Esquerda, true, false, 680, 3},
    };
    const Documento documento;
    for (const Caso& c : casos) {
        const ItemDePagina item = texto(c.texto, c.alinhamento, c.altura);
        const QRect tinta = teste::tintaDoItem(documento, item);
        const int linha = teste::alturaDaLinha(item);
        ASSERT_FALSE(tinta.isEmpty()) << c.nome;
        EXPECT_TRUE(item.area.contains(tinta)) << c.nome;
        EXPECT_LT(tinta.bottom(), item.area.top() + c.linhas * linha) << c.nome;
        EXPECT_GT(tinta.bottom(), item.area.top() + (c.linhas - 1) * linha) << c.nome;
        EXPECT_EQ(tinta.left() < item.area.left() + 100, c.chegaNaEsquerda) << c.nome;
        if (c.linhas == 1) {
            EXPECT_EQ(tinta.right() > item.area.right() - 100, c.chegaNaDireita) << c.nome;
        }
    }
}

}  // namespace
